#include <algorithm>
#include <csignal>
#include <cstdio>
#include <future>
#include <numeric>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include "server/accounts/Database.h"
#include "tests/server/WireClients.h"
#include "tests/support/TempDir.h"
#include "tests/support/process/Process.h"

namespace baccarat::server {
namespace {

std::vector<std::string> serverCommand(const std::filesystem::path& dataDir, int descriptors,
                                       std::uint16_t port = 0) {
    std::vector<std::string> command{SERVER_PROGRAM, "--listen", ownAddress(), "--port", std::to_string(port),
                                     "--seed",       "2",        "--data-dir", dataDir};
    if (descriptors > 0) {
        command.insert(command.begin(),
                       {"sh", "-c", fmt::format(R"(ulimit -n {} && exec "$0" "$@")", descriptors)});
    }
    return command;
}

class ServerProgram : public test::Process {
public:
    /// `descriptors` lowers the number of files that the server may have open.
    explicit ServerProgram(const std::filesystem::path& dataDir, int descriptors = 0)
        : Process(serverCommand(dataDir, descriptors)) {
        const std::string line = waitFor("Listening on " + ownAddress() + " port ").value_or("");
        std::istringstream(line.substr(line.rfind(' ') + 1)) >> port;
        EXPECT_NE(port, 0) << output();
    }

    std::uint16_t port = 0;
};

/// Starts a server, and fails the test unless it refuses to start in one line that opens with `opening`.
void expectRefusal(const std::vector<std::string>& command, const std::string& opening) {
    test::Process second(command);
    const std::string said = second.waitFor("").value_or("");
    if (said.starts_with("Listening")) {
        second.stop(SIGTERM);
        ADD_FAILURE() << "It runs";
        return;
    }
    EXPECT_THAT(said, testing::StartsWith(opening));
    EXPECT_EQ(second.finish(), EXIT_FAILURE);
    EXPECT_EQ(second.output(), said + "\n");
}

/// Starts a server on the folder, and fails the test unless it refuses to start beside another.
void expectSecondServerRefused(const std::filesystem::path& dataDir) {
    expectRefusal(serverCommand(dataDir, 0), "Another server uses the accounts in ");
}

/// A lock of the file as servers took it before they locked the accounts' file itself.
class OlderServersLock {
public:
    explicit OlderServersLock(const std::filesystem::path& dataDir)
        : descriptor_(::open((dataDir / (std::string(kDatabaseFileName) + ".lock")).c_str(),
                             O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~OlderServersLock() { ::close(descriptor_); }
    OlderServersLock(const OlderServersLock&) = delete;
    OlderServersLock& operator=(const OlderServersLock&) = delete;

    bool take() const { return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }

private:
    int descriptor_;
};

TEST(Program, KilledWithABetOnTheTableItLosesNothing) {
    const test::TempDir folder;
    ServerProgram first(folder.path());
    WireClient ann(first.port, "ann");
    ASSERT_TRUE(Json(httpGet(first.port, "/buychip?userid=ann&productid=chip_10k")).isOk());
    // With this seed a round begins as the server starts, so the test need not wait for one.
    ann.emit("betting", R"("btype":"p","ba":7000)");
    ann.emit("userbalance", R"("x":0)");
    EXPECT_EQ(ann.waitFor("userbalance")["balance"].number(), kStartingChips + 10'000 - 7000);
    first.stop(SIGKILL);

    ServerProgram second(folder.path());
    EXPECT_EQ(Json(httpGet(second.port, "/login?userid=ann"))["balance"].number(), kStartingChips + 10'000);
    EXPECT_EQ(second.stop(SIGTERM), 0);
}

TEST(Program, WithItsDescriptorsNearlyUsedUpANewPlayerStillLogsIn) {
    using namespace std::chrono_literals;
    const test::TempDir folder;
    ServerProgram server(folder.path(), 128);
    // More idle sockets than the server may have files open, each from an address within its share.
    auto arrival = std::async(std::launch::async, [port = server.port] {
        std::vector<std::unique_ptr<Stranger>> idle(150);
        for (std::size_t i = 0; i < idle.size(); ++i) {
            idle[i] = std::make_unique<Stranger>(port, otherAddress(static_cast<int>(i % 10)));
        }
        WireClient ann(port, "ann");
        ann.emit("userbalance", R"("x":0)");
        return ann.waitFor("userbalance")["balance"].number();
    });
    if (arrival.wait_for(30s) != std::future_status::ready) {
        server.stop(SIGKILL);
        FAIL() << "A new player could not log in";
    }
    EXPECT_EQ(arrival.get(), kStartingChips);
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

TEST(Program, ASecondServerOnTheSameAccountsRefusesToStart) {
    namespace fs = std::filesystem;
    const test::TempDir folder;
    ServerProgram first(folder.path());
    // Another folder whose accounts are the same file.
    const test::TempDir symbolic;
    fs::create_symlink(folder.path() / kDatabaseFileName, symbolic.path() / kDatabaseFileName);

    for (const fs::path& dataDir : {folder.path(), symbolic.path()}) {
        SCOPED_TRACE(dataDir);
        expectSecondServerRefused(dataDir);
    }
    EXPECT_TRUE(Json(httpGet(first.port, "/login?userid=ann")).isOk());

    // A killed server leaves no lock behind.
    first.stop(SIGKILL);
    ServerProgram third(folder.path());
    EXPECT_TRUE(Json(httpGet(third.port, "/login?userid=ann")).isOk());
    EXPECT_EQ(third.stop(SIGTERM), 0);
}

TEST(Program, AnAccountsFileOfTwoNamesIsRefusedBeforeAnythingIsReadOrWritten) {
    namespace fs = std::filesystem;
    const test::TempDir real;
    {
        ServerProgram server(real.path());
        ASSERT_TRUE(Json(httpGet(server.port, "/login?userid=ann")).isOk());
        ASSERT_TRUE(Json(httpGet(server.port, "/modifynickname?userid=ann&nickname=Annie")).isOk());
        // What the rename wrote is still in the write-ahead log, which is named after the path.
        server.stop(SIGKILL);
    }
    const test::TempDir linked;
    fs::create_hard_link(real.path() / kDatabaseFileName, linked.path() / kDatabaseFileName);
    const auto before = fs::last_write_time(linked.path() / kDatabaseFileName);

    // As from a backup made with hard links, and through a symbolic link, the line names the real file.
    const test::TempDir symbolic;
    fs::create_symlink(linked.path() / kDatabaseFileName, symbolic.path() / kDatabaseFileName);
    for (const fs::path& dataDir : {linked.path(), symbolic.path()}) {
        expectRefusal(serverCommand(dataDir, 0),
                      fmt::format("The accounts file {} has 2 names, as another server's folder or a backup "
                                  "made with hard links would give it; give each server a folder of its own, "
                                  "and make backups as copies.",
                                  fs::canonical(linked.path() / kDatabaseFileName).string()));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(linked.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::last_write_time(linked.path() / kDatabaseFileName), before);
    // Nor does the folder of the other name start, until the second name is gone; then nothing is lost.
    expectRefusal(serverCommand(real.path(), 0), "The accounts file ");
    fs::remove(linked.path() / kDatabaseFileName);
    ServerProgram server(real.path());
    EXPECT_EQ(Json(httpGet(server.port, "/userInfo?userid=ann"))["nickname"].text(), "Annie");
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

TEST(Program, AFloodOfRenamesFromManyAddressesIsPacedAndOthersAreStillServed) {
    using Clock = std::chrono::steady_clock;
    constexpr int kAddresses = 8;
    constexpr int kConnections = 31;
    constexpr int kTries = 2;
    // What an address may rename: a burst, then one a second.
    constexpr int kAddressBurst = 30;
    // Twelve of a small capital whose capital has no name of its own.
    std::string costly;
    for (int place = 0; place < 12; ++place) costly += "%EA%AD%86";

    const test::TempDir folder;
    ServerProgram server(folder.path());
    const auto userIdOf = [](int address, int connection) {
        return fmt::format("f{}x{}", address, connection);
    };
    for (int address = 0; address < kAddresses; ++address) {
        for (int connection = 0; connection < kConnections; ++connection) {
            httpGet(server.port, "/login?userid=" + userIdOf(address, connection), otherAddress(address));
        }
    }
    ASSERT_TRUE(Json(httpGet(server.port, "/login?userid=ann")).isOk());

    const auto start = Clock::now();
    std::vector<std::future<int>> flood;
    for (int address = 0; address < kAddresses; ++address) {
        for (int connection = 0; connection < kConnections; ++connection) {
            flood.push_back(std::async(std::launch::async, [&, address, connection] {
                int accepted = 0;
                for (int tries = 0; tries < kTries; ++tries) {
                    const auto target = fmt::format("/modifynickname?userid={}&nickname={}",
                                                    userIdOf(address, connection), costly);
                    accepted += Json(httpGet(server.port, target, otherAddress(address))).isOk();
                }
                return accepted;
            }));
        }
    }
    // Another player, elsewhere, is served and renamed meanwhile.
    EXPECT_TRUE(Json(httpGet(server.port, "/modifynickname?userid=ann&nickname=Annie")).isOk());
    EXPECT_EQ(Json(httpGet(server.port, "/userInfo?userid=ann"))["nickname"].text(), "Annie");
    std::vector<int> accepted(flood.size());
    std::ranges::transform(flood, accepted.begin(), [](auto& renames) { return renames.get(); });
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();

    // Whatever the machine's speed, no address had more than its burst and its pace since the flood began.
    const auto most = kAddresses * (kAddressBurst + seconds + 1);
    EXPECT_LE(std::accumulate(accepted.begin(), accepted.end(), 0), most) << "in " << seconds << " s";
    // A refused rename wrote nothing.
    const auto refused = std::ranges::find(accepted, 0);
    ASSERT_NE(refused, accepted.end());
    const auto place = static_cast<int>(refused - accepted.begin());
    const auto userInfo = "/userInfo?userid=" + userIdOf(place / kConnections, place % kConnections);
    EXPECT_THAT(Json(httpGet(server.port, userInfo))["nickname"].text(), testing::StartsWith("Guest"));
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

/// From each of a few addresses at their cap, sockets that open again as soon as the server closes them, many
/// at once, so that its listening queue is never empty. Counts the sockets that the server took in and
/// closed.
class RefusedCrowd {
public:
    static constexpr int kAddresses = 4;
    static constexpr int kSocketsPerAddress = 32;
    static constexpr int kInFlight = 64;

    RefusedCrowd(std::uint16_t port, int most) : port_(port), most_(most) {
        for (int address = 0; address < kAddresses; ++address) {
            for (int socket = 0; socket < kSocketsPerAddress; ++socket) {
                held_.push_back(connectTo(port, otherAddress(address)));
            }
        }
        for (int address = 0; address < kAddresses; ++address) {
            threads_.emplace_back([this, address] { reopen(otherAddress(address)); });
        }
    }

    ~RefusedCrowd() {
        stop_ = true;
        for (auto& thread : threads_) thread.join();
    }
    RefusedCrowd(const RefusedCrowd&) = delete;
    RefusedCrowd& operator=(const RefusedCrowd&) = delete;

    int refused() const { return refused_; }
    bool done() const { return refused_ >= most_; }

private:
    int openOne(const std::string& from) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in own{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from.c_str(), &own.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port_)};
        ::inet_pton(AF_INET, ownAddress().c_str(), &server.sin_addr);
        // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
        ::bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
        // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
        return socket;
    }

    void reopen(const std::string& from) {
        std::vector<pollfd> sockets(kInFlight);
        for (pollfd& socket : sockets) socket = {.fd = openOne(from), .events = POLLIN};
        while (!stop_ && !done()) {
            if (::poll(sockets.data(), sockets.size(), 100) <= 0) continue;
            for (pollfd& socket : sockets) {
                if (socket.revents == 0) continue;
                char byte = 0;
                if (::read(socket.fd, &byte, 1) <= 0) ++refused_;
                ::close(socket.fd);
                socket = {.fd = openOne(from), .events = POLLIN};
            }
        }
        for (const pollfd& socket : sockets) ::close(socket.fd);
    }

    std::uint16_t port_;
    int most_;
    std::vector<tcp::socket> held_;
    std::atomic<int> refused_ = 0;
    std::atomic<bool> stop_ = false;
    std::vector<std::thread> threads_;
};

TEST(Program, ACrowdThatReconnectsAsSoonAsItIsRefusedLetsTheServerAnswerAndStop) {
    // A wake takes in no more than waited when it began, which is never more than the crowd's sockets that
    // are on their way in. From the request's arrival: the wake under way, the next, and the one after the
    // loop has read the request; and those in flight as it is answered.
    constexpr int kCrowd = RefusedCrowd::kAddresses * RefusedCrowd::kInFlight;
    constexpr int kMostRefusedMeanwhile = 4 * kCrowd;
    const test::TempDir folder;
    ServerProgram server(folder.path());
    // A connection that the server holds before the crowd comes: the login after it is answered once it is
    // in.
    tcp::socket held = connectTo(server.port);
    ASSERT_TRUE(Json(httpGet(server.port, "/login?userid=bob")).isOk());

    std::string reply;
    int refusedMeanwhile = 0;
    {
        RefusedCrowd crowd(server.port, 8 * kMostRefusedMeanwhile);
        while (crowd.refused() < kMostRefusedMeanwhile && !crowd.done()) std::this_thread::yield();
        const int before = crowd.refused();
        asio::write(held, asio::buffer(std::string("GET /login?userid=ann HTTP/1.1\r\nHost: x\r\n\r\n")));
        beast::error_code end;
        asio::read(held, asio::dynamic_buffer(reply), asio::transfer_at_least(1), end);
        refusedMeanwhile = crowd.refused() - before;
        ASSERT_FALSE(crowd.done()) << "The crowd ended before the request was answered";
    }
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LE(refusedMeanwhile, kMostRefusedMeanwhile);
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

/// In either order, an older server on `olderFolder` and this one on `folder` refuse to run side by side.
void expectOlderServerAndThisOneApart(const std::filesystem::path& olderFolder,
                                      const std::filesystem::path& folder) {
    {
        const OlderServersLock older(olderFolder);
        ASSERT_TRUE(older.take());
        expectSecondServerRefused(folder);
    }
    ServerProgram server(folder);
    EXPECT_FALSE(OlderServersLock(olderFolder).take()) << "An older server would start beside this one";
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

TEST(Program, AnOlderServerAndThisOneRefuseToShareAFolder) {
    const test::TempDir folder;
    expectOlderServerAndThisOneApart(folder.path(), folder.path());
}

TEST(Program, AnOlderServerAndThisOneRefuseToShareALinkedAccountsFile) {
    namespace fs = std::filesystem;
    const test::TempDir folder;
    ServerProgram(folder.path()).stop(SIGTERM);
    const test::TempDir linked;
    fs::create_symlink(folder.path() / kDatabaseFileName, linked.path() / kDatabaseFileName);
    expectOlderServerAndThisOneApart(folder.path(), linked.path());
    // Through a linked folder, the names beside the link and beside the file are one file.
    fs::create_directory_symlink(folder.path(), linked.path() / "folder");
    ServerProgram throughFolder(linked.path() / "folder");
    EXPECT_EQ(throughFolder.stop(SIGTERM), 0);
}

TEST(Program, WithoutTheUnicodeLibrarysDataTheServerSaysSoAndDoesNotStart) {
    const test::TempDir folder;
    // Sanitizers ask to be loaded first; the stand-in does not touch what they watch.
    std::vector<std::string> command{"env", fmt::format("LD_PRELOAD={}", NO_CONFUSABLES),
                                     "ASAN_OPTIONS=intercept_tls_get_addr=0:verify_asan_link_order=0"};
    for (auto& word : serverCommand(folder.path(), 0)) command.push_back(std::move(word));
    expectRefusal(command, "Cannot judge nicknames: ");
}

/// Leaves the folder as an older server left it: receipts without the index of their order ids.
std::unique_ptr<Database> olderFolder(const std::filesystem::path& dataDir) {
    ServerProgram(dataDir).stop(SIGTERM);
    std::string error;
    auto database = Database::open(
        dataDir / kDatabaseFileName,
        "DROP INDEX IF EXISTS receipts_by_order;"
        "INSERT OR IGNORE INTO receipts VALUES ('sandbox-0123456789ABCDEF0123456789ABCDEF', 1);",
        error);
    EXPECT_NE(database, nullptr) << error;
    return database;
}

/// What a login gets while the server is not yet ready: to come back soon.
void expectToComeBack(std::uint16_t port) {
    const std::string reply = replyTo(port, "GET /login?userid=ann HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 503 "));
    EXPECT_THAT(reply, testing::HasSubstr("\r\nRetry-After: 1\r\n"));
}

TEST(Program, WhileAnOlderFolderIsUpgradedTheServerHoldsThePortAndAsksRequestsToComeBack) {
    const test::TempDir folder;
    const auto database = olderFolder(folder.path());
    ASSERT_NE(database, nullptr);
    constexpr std::uint16_t kPort = wire::kHttpPort;

    // The index cannot be made while this holds the accounts, so the upgrade lasts until the server gives up.
    database->transaction([&] {
        test::Process upgrading(serverCommand(folder.path(), 0, kPort));
        EXPECT_TRUE(upgrading.waitFor("Indexing the receipts in ")) << upgrading.output();
        const test::TempDir otherFolder;
        expectRefusal(serverCommand(otherFolder.path(), 0, kPort), fmt::format("Port {} on ", kPort));
        expectToComeBack(kPort);
        EXPECT_TRUE(upgrading.waitFor("Cannot index the receipts in ")) << upgrading.output();
        EXPECT_EQ(upgrading.finish(), EXIT_FAILURE);
        return false;
    });

    // Held only for a moment, the accounts let the upgrade go on, and a player who came early is served.
    std::optional<test::Process> upgrading;
    database->transaction([&] {
        upgrading.emplace(serverCommand(folder.path(), 0, kPort));
        EXPECT_TRUE(upgrading->waitFor("Indexing the receipts in ")) << upgrading->output();
        expectToComeBack(kPort);
        return false;
    });
    EXPECT_TRUE(upgrading->waitFor("Listening on ")) << upgrading->output();
    WireClient ann(kPort, "ann");
    ann.emit("userbalance", R"("x":0)");
    EXPECT_EQ(ann.waitFor("userbalance")["balance"].number(), kStartingChips);
    EXPECT_EQ(upgrading->stop(SIGTERM), 0);
}

}  // namespace
}  // namespace baccarat::server
