#include "server/GameServer.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/UrlText.h"
#include "server/Connections.h"
#include "server/accounts/AccountApi.h"
#include "server/accounts/InputChecks.h"
#include "server/transport/Handshake.h"

namespace baccarat::server {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr std::size_t kMaxTargetBytes = 4096;

/// Of a longer gap, such as a night's sleep, the rooms play only this much. It sees any tournament out.
constexpr Duration kLongestCatchUp = std::chrono::minutes(10);

Duration systemTime() {
    return std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch());
}

std::uint64_t systemSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

/// SQLite names the write-ahead log after the path that opened the accounts, so two servers on two names of
/// one file, one after the other, would each replay an old log over what the other wrote.
std::optional<std::string> secondNameOf(const std::filesystem::path& database) {
    struct stat file {};
    if (database.empty() || ::stat(database.c_str(), &file) != 0 || file.st_nlink <= 1) return std::nullopt;
    // Through a symbolic link, the file that has the names is told, not the link.
    std::error_code failure;
    const auto real = std::filesystem::canonical(database, failure);
    return fmt::format(
        "The accounts file {} has {} names, as another server's folder or a backup made with hard links "
        "would give it; give each server a folder of its own, and make backups as copies.",
        (failure ? database : real).string(), file.st_nlink);
}

/// Held for as long as a server uses the accounts, so that a second server cannot pay from the same purses.
/// It is the accounts' file itself that is locked, however a folder reaches it: by a symbolic link.
/// Servers before that locked a file of its name and ".lock" beside it, so that one is held too, and a server
/// of either kind refuses to start beside the other. An older server in the folder that a link leads to takes
/// its name beside the real file, so that name is held as well. The system lets go of them all however the
/// process ends.
class AccountsLock {
public:
    static std::optional<AccountsLock> take(const std::filesystem::path& database, std::string& error) {
        if (database.empty()) return AccountsLock();
        std::error_code ignored;
        if (database.has_parent_path()) std::filesystem::create_directories(database.parent_path(), ignored);
        AccountsLock lock;
        Outcome outcome = lock.hold(database);
        // Once the file is made, its real path can be told.
        for (const auto& file : {olderNameOf(database), olderNameOf(realPathOf(database))}) {
            if (outcome == Outcome::Held) outcome = lock.hold(file);
        }
        if (outcome == Outcome::Held) return lock;
        error = outcome == Outcome::Busy
                    ? fmt::format(
                          "Another server uses the accounts in {}: stop it, or choose another folder "
                          "with --data-dir.",
                          database.string())
                    : fmt::format("Cannot use the accounts in {}: choose another folder with --data-dir.",
                                  database.string());
        return std::nullopt;
    }

    AccountsLock(AccountsLock&& other) noexcept : descriptors_(std::exchange(other.descriptors_, {})) {}
    AccountsLock& operator=(AccountsLock&&) = delete;
    AccountsLock(const AccountsLock&) = delete;
    AccountsLock& operator=(const AccountsLock&) = delete;
    ~AccountsLock() {
        for (const int descriptor : descriptors_) ::close(descriptor);
    }

private:
    AccountsLock() = default;

    enum class Outcome { Held, Busy, Unusable };

    Outcome hold(const std::filesystem::path& file) {
        // The database's own locks are of another kind, which this one does not disturb.
        const int descriptor = ::open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0) return Outcome::Unusable;
        // Two names of one file, as through a linked folder: the system would count a second lock of it
        // against the first.
        if (holds(descriptor)) {
            ::close(descriptor);
            return Outcome::Held;
        }
        descriptors_.push_back(descriptor);
        return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? Outcome::Held : Outcome::Busy;
    }

    static std::filesystem::path olderNameOf(std::filesystem::path database) { return database += ".lock"; }

    /// Made by the time it is asked, the file has a real path; the name given stands in if that cannot be
    /// told.
    static std::filesystem::path realPathOf(const std::filesystem::path& database) {
        std::error_code failure;
        auto real = std::filesystem::canonical(database, failure);
        return failure ? database : real;
    }

    bool holds(int descriptor) const {
        struct stat file {};
        if (::fstat(descriptor, &file) != 0) return false;
        return std::ranges::any_of(descriptors_, [&](int held) {
            struct stat other {};
            return ::fstat(held, &other) == 0 && other.st_dev == file.st_dev && other.st_ino == file.st_ino;
        });
    }

    std::vector<int> descriptors_;
};

std::function<std::int64_t()> inSeconds(GameServer::Clock clock) {
    return [clock = std::move(clock)] { return std::chrono::floor<std::chrono::seconds>(clock()).count(); };
}

}  // namespace

struct GameServer::Parts {
    Parts(const Options& options, AccountsLock heldLock, std::unique_ptr<Accounts> openAccounts)
        : lock(std::move(heldLock)),
          clock(options.clock),
          advancedTo(clock()),
          dice(options.seed ? *options.seed : systemSeed()),
          accounts(std::move(openAccounts)),
          api(*accounts, dice, timeline, options.socketPort),
          connections(*accounts, floor, timeline),
          floor({timeline, dice, *accounts, connections, inSeconds(clock)}) {}

    AccountsLock lock;
    Clock clock;
    Duration advancedTo;
    Timeline timeline;
    Dice dice;
    std::unique_ptr<Accounts> accounts;
    AccountApi api;
    Connections connections;
    Floor floor;
    std::uint64_t handshakes = 0;
};

std::unique_ptr<GameServer> GameServer::create(Options options, std::string& error) {
    if (auto failure = nicknamesUnjudgedBecause()) {
        error = std::move(*failure);
        return nullptr;
    }
    if (!options.clock) options.clock = systemTime;
    // A symbolic link leads to one file of one name, which is fine.
    if (auto twoNames = secondNameOf(options.database)) {
        error = std::move(*twoNames);
        return nullptr;
    }
    auto lock = AccountsLock::take(options.database, error);
    if (!lock) return nullptr;
    auto accounts = Accounts::open(options.database, inSeconds(options.clock), error);
    if (!accounts) return nullptr;
    return std::unique_ptr<GameServer>(
        new GameServer(std::make_unique<Parts>(options, std::move(*lock), std::move(accounts))));
}

GameServer::GameServer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

GameServer::~GameServer() = default;

void GameServer::advance() {
    const Duration now = parts_->clock();
    const Duration gap = now - std::exchange(parts_->advancedTo, now);
    parts_->timeline.advanceBy(std::clamp(gap, Duration::zero(), kLongestCatchUp));
}

HttpAnswer GameServer::get(std::string_view target, std::string_view from) {
    advance();
    if (target.size() > kMaxTargetBytes) return {kBadRequest, refused().text()};
    if (target.starts_with(kSocketIoPath)) return {kOk, handshakeAnswer(++parts_->handshakes)};

    const auto path = engine::takeUntil(target, '?');
    const auto query = Fields::fromQuery(target);
    if (!query) return {kBadRequest, refused().text()};
    const auto answer =
        path.starts_with('/') ? parts_->api.answer(path.substr(1), *query, from) : std::nullopt;
    return answer ? HttpAnswer{kOk, answer->text()} : HttpAnswer{kNotFound, refused().text()};
}

GameServer::ConnectionId GameServer::connect(Peer peer) {
    advance();
    return parts_->connections.open(std::move(peer));
}

void GameServer::disconnect(ConnectionId connection) {
    parts_->connections.forget(connection);
}

void GameServer::receive(ConnectionId connection, std::string_view event, std::string_view argument) {
    advance();
    parts_->connections.receive(connection, event, argument);
}

bool GameServer::namesPlayer(ConnectionId connection) const {
    return parts_->connections.namesPlayer(connection);
}

void GameServer::expectWithin(ConnectionId connection, std::chrono::milliseconds silence) {
    parts_->connections.expectWithin(connection, silence);
}

std::optional<Purse> GameServer::purseOf(std::string_view userId) const {
    const auto player = parts_->accounts->find(userId);
    if (!player) return std::nullopt;
    return parts_->accounts->purseOf(player->id);
}

std::optional<Amount> GameServer::seatChipsOf(std::string_view userId) const {
    const auto player = parts_->accounts->find(userId);
    if (!player) return std::nullopt;
    const Room* room = parts_->floor.roomOf(player->id);
    return room ? room->chipsOf(player->id) : std::nullopt;
}

bool GameServer::grant(std::string_view userId, const Purse& change) {
    const auto player = parts_->accounts->find(userId);
    if (!player || !parts_->accounts->grant(player->id, change)) return false;
    parts_->connections.sendBalance(player->id);
    return true;
}

void GameServer::setInService(bool inService) {
    parts_->api.setInService(inService);
}

void GameServer::setLatestVersion(std::string version) {
    parts_->api.setLatestVersion(std::move(version));
}

}  // namespace baccarat::server
