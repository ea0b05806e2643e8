// A Socket.IO server for the client's tests: `node echo.js PACKAGE`. It prints its port and ends when its
// standard input does.
const http = require("http");

const name = process.argv[2];
const server = http.createServer();

// A client that keeps no heartbeat is dropped after two seconds.
const io = name === "socket.io-0.9"
  ? require(name).listen(server, {log: false, "heartbeat interval": 0.2, "heartbeat timeout": 2})
  : require(name)(server, {pingInterval: 200, pingTimeout: 1800});

io.sockets.on("connection", (socket) => {
  socket.on("text", (text) => socket.emit("answer", text));
  socket.on("object", (text) => socket.emit("answer", JSON.parse(text)));
  socket.on("nothing", () => socket.emit("answer"));
  socket.on("later", (text) => setTimeout(() => socket.emit("answer", text), 3000));
  socket.on("leave", () => socket.disconnect());
});

server.listen(0, "127.0.0.1", () => console.log(`Listening on port ${server.address().port}`));
process.stdin.on("end", () => process.exit()).resume();
