#!/usr/bin/env python3
"""Floods a baccarat-server on loopback and measures what its honest players see, and what it holds.

Every flood is bounded in count and time and stops by itself. Many addresses come from 127.x.y.z, each socket
bound to its address before it connects.

    tools/floods/floods.py build/release/bin/baccarat-server reopen
    tools/floods/floods.py build/release/bin/baccarat-server all
"""

import argparse
import base64
import json
import multiprocessing
import os
import signal
import socket
import statistics
import struct
import subprocess
import tempfile
import threading
import time

HOME = "127.0.0.1"
SERVER = "127.0.0.1"
CAP = 32
LONGER_LENGTHS = {126: ("!H", 4), 127: ("!Q", 10)}


def address(serial):
    return f"127.20.{1 + serial // 250}.{1 + serial % 250}"


def connect(port, source, timeout=10.0, receive_buffer=0):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.settimeout(timeout)
    if receive_buffer:
        # Before the connection, so that the window that it offers is that small from the start.
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    sock.bind((source, 0))
    sock.connect((SERVER, port))
    return sock


def read_all(sock):
    chunks = []
    while True:
        try:
            chunk = sock.recv(65536)
        except OSError:
            break
        if not chunk:
            break
        chunks.append(chunk)
    return b"".join(chunks)


def http_get(port, target, source=HOME, timeout=10.0):
    """The body of a 200 answer, or None for anything else (a close without an answer among them)."""
    try:
        sock = connect(port, source, timeout)
        sock.sendall(f"GET {target} HTTP/1.1\r\nHost: x\r\n\r\n".encode())
        reply = read_all(sock)
        sock.close()
    except OSError:
        return None
    if not reply.startswith(b"HTTP/1.1 200"):
        return None
    return reply.split(b"\r\n\r\n", 1)[1].decode()


class Player:
    """Logs in, opens a WebSocket as the game does and sits down in a classic room."""

    def __init__(
        self, port, user_id, source=HOME, pause=0.0, timeout=10.0, receive_buffer=0
    ):
        self.user_id = user_id
        self.buffer = b""
        login = http_get(port, f"/login?userid={user_id}&version=1.0", source, timeout)
        if login is None or json.loads(login).get("result") != "ok":
            raise OSError("login refused")
        time.sleep(pause)
        handshake = http_get(
            port, "/socket.io/1/?EIO=2&transport=polling&b64=true", source, timeout
        )
        if handshake is None:
            raise OSError("no handshake")
        sid = json.loads(handshake[handshake.index("{") :])["sid"]
        time.sleep(pause)
        self.sock = connect(port, source, timeout, receive_buffer)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(
            (
                f"GET /socket.io/1/websocket/?EIO=2&transport=websocket&sid={sid} HTTP/1.1\r\nHost: x\r\n"
                f"Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                "Sec-WebSocket-Version: 13\r\n\r\n"
            ).encode()
        )
        while b"\r\n\r\n" not in self.buffer:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise OSError("no upgrade")
            self.buffer += chunk
        head, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        if not head.startswith(b"HTTP/1.1 101"):
            raise OSError("upgrade refused")
        time.sleep(pause)
        self.write("2probe")
        self.expect("3probe")
        time.sleep(pause)
        self.write("5")
        self.expect("40")

    def write(self, text):
        data = text.encode()
        mask = os.urandom(4)
        size = len(data)
        header = bytes([0x81])
        if size < 126:
            header += bytes([0x80 | size])
        else:
            header += bytes([0x80 | 126]) + struct.pack("!H", size)
        self.sock.sendall(
            header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data))
        )

    def write_and_skip(self, texts):
        """Sends every text, then throws away whatever has come meanwhile without waiting for more."""
        self.sock.setblocking(True)
        for text in texts:
            self.write(text)
        self.sock.setblocking(False)
        try:
            while self.sock.recv(1 << 20):
                pass
        except BlockingIOError:
            pass

    def read(self):
        while True:
            if len(self.buffer) >= 2:
                size = self.buffer[1] & 0x7F
                start = 2
                # A length of 126 or 127 says that the real one follows, in 2 or 8 bytes.
                if size in LONGER_LENGTHS:
                    form, start = LONGER_LENGTHS[size]
                    size = (
                        struct.unpack(form, self.buffer[2:start])[0]
                        if len(self.buffer) >= start
                        else None
                    )
                if size is not None and len(self.buffer) >= start + size:
                    frame = self.buffer[start : start + size]
                    opcode = self.buffer[0] & 0x0F
                    self.buffer = self.buffer[start + size :]
                    if opcode == 8:
                        raise OSError("closed")
                    return frame.decode()
            chunk = self.sock.recv(65536)
            if not chunk:
                raise OSError("closed")
            self.buffer += chunk

    def expect(self, start):
        while True:
            frame = self.read()
            if frame.startswith(start):
                return frame

    def emit(self, event, members):
        members = dict(members, userid=self.user_id)
        self.write("42" + json.dumps([event, members]))

    def sit(self):
        self.emit("joinroom", {"roomid": "", "channel": "0", "gametype": "1"})
        answer = json.loads(self.expect('42["joinroom"')[2:])[1]
        if isinstance(answer, str):
            answer = json.loads(answer)
        self.room_id = answer.get("roomid", "")
        return answer.get("result") != "error" and answer.get("isPlaying", 9) != 9

    def round_trip(self):
        start = time.monotonic()
        self.write('42["isalive",{}]')
        self.expect('42["isalive"')
        return time.monotonic() - start


class Server:
    def __init__(self, program, descriptors=0, port=0, folder=None):
        self.folder = folder or tempfile.mkdtemp(prefix="floods-")
        command = [
            program,
            "--listen",
            SERVER,
            "--port",
            str(port),
            "--seed",
            "3",
            "--data-dir",
            self.folder,
        ]
        if descriptors:
            command = [
                "sh",
                "-c",
                f'ulimit -n {descriptors} && exec "$0" "$@"',
            ] + command
        self.process = subprocess.Popen(
            command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True
        )
        line = self.process.stdout.readline()
        if not line.startswith("Listening"):
            raise RuntimeError(line)
        self.port = int(line.split()[-1])

    def memory_mb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def descriptors(self):
        return len(os.listdir(f"/proc/{self.process.pid}/fd"))

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return "hung"


class Watch:
    """Samples the server's memory and descriptors while a flood runs."""

    def __init__(self, server):
        self.server = server
        self.peak_mb = 0
        self.peak_fds = 0
        self.cpu_start = server.cpu_seconds()
        self.stopped = threading.Event()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        while not self.stopped.is_set():
            try:
                self.peak_mb = max(self.peak_mb, self.server.memory_mb())
                self.peak_fds = max(self.peak_fds, self.server.descriptors())
            except OSError:
                pass
            time.sleep(0.05)

    def end(self):
        self.stopped.set()
        self.thread.join()
        cpu = round(self.server.cpu_seconds() - self.cpu_start, 1)
        time.sleep(2)
        return {
            "peak MB": round(self.peak_mb),
            "peak descriptors": self.peak_fds,
            "MB after": round(self.server.memory_mb()),
            "descriptors after": self.server.descriptors(),
            "server CPU s": cpu,
        }


# The floods, each in processes of their own so that they outpace one server thread.


def reopening_crowd(port, first, addresses, seconds):
    """Idle sockets, CAP from each address, each opened again as soon as the server closes it."""
    end = time.monotonic() + seconds
    import selectors

    selector = selectors.DefaultSelector()

    def open_one(source):
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.setblocking(False)
        sock.bind((source, 0))
        sock.connect_ex((SERVER, port))
        selector.register(sock, selectors.EVENT_READ, source)

    for serial in range(first, first + addresses):
        for _ in range(CAP):
            open_one(address(serial))
    while time.monotonic() < end:
        for key, _ in selector.select(0.1):
            selector.unregister(key.fileobj)
            key.fileobj.close()
            open_one(key.data)


def connect_and_reset(port, seconds, count):
    end = time.monotonic() + seconds
    linger = struct.pack("ii", 1, 0)
    made = 0
    while time.monotonic() < end and made < count:
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, linger)
        try:
            sock.connect((SERVER, port))
        except OSError:
            pass
        sock.close()
        made += 1


def upgrades_that_close(port, first, addresses, seconds):
    end = time.monotonic() + seconds
    request = (
        b"GET /socket.io/1/websocket/?EIO=2&transport=websocket&sid=1 HTTP/1.1\r\nHost: x\r\n"
        b"Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
        b"Sec-WebSocket-Version: 13\r\n\r\n"
    )
    while time.monotonic() < end:
        for serial in range(first, first + addresses):
            socks = []
            for _ in range(CAP):
                try:
                    sock = connect(port, address(serial), 1.0)
                    sock.sendall(request)
                    socks.append(sock)
                except OSError:
                    pass
            for sock in socks:
                sock.close()


def spawn(target, *args):
    process = multiprocessing.Process(target=target, args=args, daemon=True)
    process.start()
    return process


def newcomers(port, count, pause, patience, prefix):
    """Players at a phone's round trip: how many are seated within `patience`, and the slowest of them."""
    results = [None] * count

    def arrive(number):
        start = time.monotonic()
        try:
            player = Player(
                port, f"{prefix}{number}", address(900 + number), pause, patience
            )
            seated = player.sit()
            results[number] = time.monotonic() - start if seated else None
            player.sock.close()
        except OSError:
            results[number] = None

    threads = [threading.Thread(target=arrive, args=(n,)) for n in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    seated = [t for t in results if t is not None and t <= patience]
    return {
        "seated in time": f"{len(seated)} of {count}",
        "slowest s": round(max(seated), 2) if seated else None,
    }


def round_trips(player, seconds, interval=0.05):
    trips = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            trips.append(player.round_trip())
        except OSError:
            return trips, True
        time.sleep(interval)
    return trips, False


def summary(trips, dropped):
    if not trips:
        return {"round trips": 0, "dropped": dropped}
    trips = sorted(trips)
    return {
        "round trips": len(trips),
        "median ms": round(1000 * statistics.median(trips), 1),
        "p99 ms": round(1000 * trips[int(0.99 * (len(trips) - 1))], 1),
        "longest ms": round(1000 * trips[-1], 1),
        "dropped": dropped,
    }


def newcomers_under(program, descriptors, flood, addresses, seconds, pause, patience):
    """Ten newcomers while processes of ten addresses each flood the server."""
    server = Server(program, descriptors)
    watch = Watch(server)
    crowd = [
        spawn(flood, server.port, first, 10, seconds)
        for first in range(0, addresses, 10)
    ]
    time.sleep(3)
    result = newcomers(server.port, 10, pause, patience, "newcomer")
    for process in crowd:
        process.join()
    result.update(watch.end())
    result["stop"] = server.stop()
    return result


def scenario_reopen(program):
    return newcomers_under(program, 1024, reopening_crowd, 100, 12, 0.1, 2.0)


def scenario_reset(program):
    server = Server(program)
    held = Player(server.port, "held")
    held.sit()
    watch = Watch(server)
    flood = [spawn(connect_and_reset, server.port, 8, 400_000) for _ in range(16)]
    time.sleep(0.5)
    trips, dropped = round_trips(held, 6)
    for process in flood:
        process.join()
    result = summary(trips, dropped)
    result.update(watch.end())
    result["stop"] = server.stop()
    return result


def refused_crowd_worker(port, source, seconds):
    """Sockets from an address at its cap that open again as soon as they are refused."""
    end = time.monotonic() + seconds
    import selectors

    selector = selectors.DefaultSelector()

    def open_one():
        try:
            sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            sock.setblocking(False)
            sock.bind((source, 0))
            sock.connect_ex((SERVER, port))
            selector.register(sock, selectors.EVENT_READ)
        except OSError:
            time.sleep(0.001)

    for _ in range(64):
        open_one()
    while time.monotonic() < end:
        for key, _ in selector.select(0.1):
            selector.unregister(key.fileobj)
            key.fileobj.close()
            open_one()


def scenario_refused(program):
    server = Server(program)
    held = Player(server.port, "held")
    held.sit()
    watch = Watch(server)
    # Each address at its cap with sockets that stay, then a crowd that reconnects when refused.
    at_cap = [
        connect(server.port, address(serial)) for serial in range(4) for _ in range(CAP)
    ]
    flood = [
        spawn(refused_crowd_worker, server.port, address(serial), 8)
        for serial in range(4)
        for _ in range(2)
    ]
    time.sleep(0.5)
    trips, dropped = round_trips(held, 3)
    result = summary(trips, dropped)
    # A restart under the crowd.
    port = server.port
    result["stop"] = server.stop()
    start = time.monotonic()
    try:
        again = Server(program, port=port, folder=server.folder)
        result["restart listens after s"] = round(time.monotonic() - start, 2)
        again.stop()
    except RuntimeError as failure:
        result["restart"] = str(failure).strip()
    for process in flood:
        process.join()
    for sock in at_cap:
        sock.close()
    watch.stopped.set()
    return result


def scenario_upgrades(program):
    return newcomers_under(program, 1024, upgrades_that_close, 250, 8, 0.0, 5.0)


def login_flood(port, source, seconds, threads=8):
    """Logins of new accounts, from several threads of one client at once."""
    end = time.monotonic() + seconds

    def log_in(thread):
        serial = 0
        while time.monotonic() < end:
            serial += 1
            http_get(
                port,
                f"/login?userid=flood{os.getpid()}x{thread}x{serial}&version=1.0",
                source,
            )

    workers = [threading.Thread(target=log_in, args=(n,)) for n in range(threads)]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()


def scenario_logins(program):
    server = Server(program)
    source = "127.30.0.1"
    for neighbour in range(4):
        http_get(server.port, f"/login?userid=neighbour{neighbour}&version=1.0", source)
    watch = Watch(server)
    flood = [spawn(login_flood, server.port, source, 6) for _ in range(4)]
    asked = answered = 0
    end = time.monotonic() + 5
    while time.monotonic() < end:
        for neighbour in range(4):
            asked += 1
            answered += (
                http_get(server.port, f"/userInfo?userid=neighbour{neighbour}", source)
                is not None
            )
        time.sleep(0.1)
    for process in flood:
        process.join()
    result = {"neighbours' requests": asked, "closed unanswered": asked - answered}
    result.update(watch.end())
    result["stop"] = server.stop()
    return result


def bettor(port, number, seconds):
    """Bets at the pace at the first low-roller room: its burst, then five taps every tenth of a second. Reads
    without looking."""
    try:
        player = Player(port, f"bettor{number}", address(600 + number // 8))
        player.sit()
    except OSError:
        return
    end = time.monotonic() + seconds
    tap = 0

    def taps(count):
        nonlocal tap
        frames = []
        for _ in range(count):
            tap += 1
            amount = 1000 if tap % 2 else -1000
            members = {"roomid": player.room_id, "btype": "p", "ba": amount}
            frames.append(["betting", dict(members, userid=player.user_id)])
        player.write_and_skip(["42" + json.dumps(frame) for frame in frames])

    try:
        taps(100)
        next_taps = time.monotonic()
        while time.monotonic() < end:
            next_taps += 0.1
            taps(5)
            time.sleep(max(0.0, next_taps - time.monotonic()))
    except OSError:
        return


# A phone's socket: a small receive buffer, read a little at a time.
PHONE_BUFFER = 4096
PHONE_READ = 4096
PHONE_PAUSE = 0.01


def scenario_table(program, bettors=47, seconds=17, phones=3):
    """The betting time of one round, from its start. Three viewers read all that comes at once, and `phones`
    more read as a phone on a slow link would."""
    server = Server(program)
    viewers = []
    for number in range(3 + phones):
        phone = number >= 3
        viewer = Player(
            server.port,
            f"viewer{number}",
            address(700 + number),
            timeout=60,
            receive_buffer=PHONE_BUFFER if phone else 0,
        )
        viewer.sit()
        viewers.append(viewer)
    viewers[0].expect('42["startgame"')
    watch = Watch(server)
    flood = [spawn(bettor, server.port, number, seconds) for number in range(bettors)]
    dropped = [None] * len(viewers)
    received = [0] * len(viewers)
    start = time.monotonic()

    def view(number):
        sock = viewers[number].sock
        phone = number >= 3
        sock.settimeout(1.0)
        while time.monotonic() < start + seconds:
            try:
                data = sock.recv(PHONE_READ if phone else 1 << 20)
                received[number] += data.count(b'"betting"')
                if not data:
                    dropped[number] = round(time.monotonic() - start, 1)
                    return
            except socket.timeout:
                continue
            except OSError:
                dropped[number] = round(time.monotonic() - start, 1)
                return
            if phone:
                time.sleep(PHONE_PAUSE)

    threads = [threading.Thread(target=view, args=(n,)) for n in range(len(viewers))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for process in flood:
        process.join()
    result = {
        "viewers thrown off": sum(d is not None for d in dropped[:3]),
        "phones thrown off": sum(d is not None for d in dropped[3:]),
        "after s": dropped,
        "bets heard a second": [round(count / seconds) for count in received],
    }
    result.update(watch.end())
    result["stop"] = server.stop()
    return result


def idle_sitters(port, first, addresses, seconds):
    """Players that sit at the classic tables and only ping, CAP from each address."""
    players = []
    for serial in range(first, first + addresses):
        for number in range(CAP):
            try:
                player = Player(port, f"idle{serial}x{number}", address(serial))
                player.sit()
                players.append(player)
            except OSError:
                pass
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(5)
        for player in players:
            try:
                player.write("2")
            except OSError:
                pass


def scenario_seats(program, addresses=5):
    server = Server(program)
    sitters = [
        spawn(idle_sitters, server.port, serial, 1, 25) for serial in range(addresses)
    ]
    time.sleep(8)
    result = newcomers(server.port, 10, 0.1, 2.0, "seatless")
    for process in sitters:
        process.join()
    result["stop"] = server.stop()
    return result


def request_flood(port, first, addresses, seconds, count=2_000_000):
    """Requests for a record, one connection each, from each address in turn."""
    end = time.monotonic() + seconds
    made = 0
    while time.monotonic() < end and made < count:
        for serial in range(first, first + addresses):
            http_get(port, f"/userInfo?userid=soak{serial}", address(serial), 1.0)
            made += 1


def message_flood(port, first, addresses, seconds, count=20_000_000):
    """A socket from each address that sends pings as fast as it may, and reads its pongs without looking."""
    end = time.monotonic() + seconds
    socks = []
    for serial in range(first, first + addresses):
        try:
            socks.append(Player(port, f"pinger{serial}", address(serial)))
        except OSError:
            pass
    made = 0
    while time.monotonic() < end and made < count and socks:
        for player in list(socks):
            try:
                player.write_and_skip(["2"] * 50)
                made += 50
            except OSError:
                socks.remove(player)
    for player in socks:
        player.sock.close()


def seated(port, count, prefix):
    players = []
    for number in range(count):
        player = Player(port, f"{prefix}{number}", address(800 + number), timeout=30)
        player.sit()
        players.append(player)
    return players


def trips_of(players, seconds):
    """Every seated player's round trips, each from a thread of its own."""
    results = [None] * len(players)

    def measure(number):
        results[number] = round_trips(players[number], seconds)

    threads = [threading.Thread(target=measure, args=(n,)) for n in range(len(players))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    trips = [trip for found, _ in results for trip in found]
    return summary(trips, sum(dropped for _, dropped in results))


def scenario_soak(program, seconds=300):
    """Three floods at once, each from addresses of its own: requests, socket messages and idle sockets that
    reopen as soon as they are closed. Then what the server keeps once they end."""
    server = Server(program, 16384)
    players = seated(server.port, 4, "soaker")
    watch = Watch(server)
    floods = [
        spawn(request_flood, server.port, first, 10, seconds)
        for first in range(0, 50, 10)
    ]
    floods += [
        spawn(message_flood, server.port, first, 10, seconds)
        for first in range(100, 150, 10)
    ]
    floods += [
        spawn(reopening_crowd, server.port, first, 10, seconds)
        for first in range(200, 300, 10)
    ]
    time.sleep(3)
    result = trips_of(players, seconds - 6)
    for process in floods:
        process.join()
    result.update(watch.end())
    time.sleep(10)
    result["MB 12 s after"] = round(server.memory_mb())
    result["descriptors 12 s after"] = server.descriptors()
    result["stop"] = server.stop()
    return result


def scenario_wide(program, addresses=250, seconds=20):
    """Seated players' round trips while idle sockets that reopen, and requests, come from many addresses."""
    server = Server(program, 16384)
    players = seated(server.port, 4, "wide")
    watch = Watch(server)
    floods = [
        spawn(reopening_crowd, server.port, first, 10, seconds)
        for first in range(0, addresses, 10)
    ]
    floods += [
        spawn(request_flood, server.port, first, 25, seconds)
        for first in range(0, addresses, 25)
    ]
    time.sleep(2)
    result = trips_of(players, seconds - 4)
    for process in floods:
        process.join()
    result.update(watch.end())
    result["stop"] = server.stop()
    return result


SCENARIOS = {
    "seats": scenario_seats,
    "reopen": scenario_reopen,
    "reset": scenario_reset,
    "refused": scenario_refused,
    "upgrades": scenario_upgrades,
    "logins": scenario_logins,
    "table": scenario_table,
    "soak": scenario_soak,
    "wide": scenario_wide,
}


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("server", help="the baccarat-server program")
    parser.add_argument("scenario", choices=[*SCENARIOS, "all"])
    arguments = parser.parse_args()
    names = list(SCENARIOS) if arguments.scenario == "all" else [arguments.scenario]
    for name in names:
        print(name, json.dumps(SCENARIOS[name](arguments.server)), flush=True)


if __name__ == "__main__":
    main()
