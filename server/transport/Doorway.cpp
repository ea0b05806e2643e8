/*
 * Counts open sockets in all and by address, and when the house is full closes one that names no
 * player to let a newcomer in. `admit` hands out a Pass, which reports the socket's departure
 * through `leave` when it is destroyed or overwritten. It holds a bare pointer, so the Doorway
 * must outlive it. The flags of an entry tell which of the other indexes still count it, so flag
 * and index have to change together.
 */
#include "server/transport/Doorway.h"

#include <filesystem>
#include <iterator>
#include <utility>

#include <sys/resource.h>

namespace baccarat::server {

// The source is left without a doorway, so a serial's departure is reported by one pass only.
Doorway::Pass::Pass(Pass&& other) noexcept
    : doorway_(std::exchange(other.doorway_, nullptr)), serial_(other.serial_) {}

Doorway::Pass& Doorway::Pass::operator=(Pass&& other) noexcept {
    if (this != &other) {
        if (doorway_) doorway_->leave(serial_);
        doorway_ = std::exchange(other.doorway_, nullptr);
        serial_ = other.serial_;
    }
    return *this;
}

Doorway::Pass::~Pass() {
    if (doorway_) doorway_->leave(serial_);
}

void Doorway::Pass::closedBy(std::function<void()> close) {
    if (doorway_) doorway_->entries_.at(serial_).close = std::move(close);
}

void Doorway::Pass::namesPlayer() {
    if (doorway_) doorway_->name(serial_);
}

void Doorway::Pass::answered() {
    if (doorway_) doorway_->answer(serial_);
}

std::optional<Doorway::Pass> Doorway::admit(const std::string& address) {
    const auto fromThere = perAddress_.find(address);
    // An address that has used up its share is refused before any room is made, so it costs nobody
    // else a socket.
    if (fromThere != perAddress_.end() && fromThere->second >= limits_.perAddress) return std::nullopt;
    if (openCount() >= limits_.sockets && !makeRoom()) return std::nullopt;
    ++perAddress_[address];
    entries_.emplace(++admitted_, Entry{.address = address});
    listIdle(address, admitted_, true);
    return Pass(this, admitted_);
}

bool Doorway::makeRoom() {
    // A crowd that reopens its sockets as soon as they close would soon make a newcomer's the oldest of all.
    if (crowds_.empty()) return false;
    // If one address has three idle sockets and another has one, the first address loses its
    // oldest.
    const std::uint64_t serial = crowds_.begin()->oldest;
    Entry& entry = entries_.at(serial);
    // It leaves when its owner hears of the close, which may be later than this.
    forgetOne(entry, serial);
    // Marked before `close` runs, so that a `leave` called from within it lowers `closing_` and
    // does not take the socket off the counts a second time.
    entry.closing = true;
    ++closing_;
    if (entry.close) entry.close();
    return true;
}

void Doorway::leave(std::uint64_t serial) {
    const auto entry = entries_.extract(serial);
    if (!entry) return;
    if (entry.mapped().closing) {
        --closing_;
    } else {
        forgetOne(entry.mapped(), serial);
    }
}

void Doorway::forgetOne(const Entry& entry, std::uint64_t serial) {
    // An answered socket has already given up its place in the address's count, and a named one
    // its place on the idle list, so neither may be removed again.
    if (!entry.answered) uncount(entry.address);
    if (!entry.named) listIdle(entry.address, serial, false);
}

void Doorway::uncount(const std::string& address) {
    const auto count = perAddress_.find(address);
    if (--count->second == 0) perAddress_.erase(count);
}

void Doorway::answer(std::uint64_t serial) {
    Entry& entry = entries_.at(serial);
    if (entry.answered || entry.closing) return;
    entry.answered = true;
    uncount(entry.address);
}

void Doorway::name(std::uint64_t serial) {
    Entry& entry = entries_.at(serial);
    if (entry.named || entry.closing) return;
    entry.named = true;
    listIdle(entry.address, serial, false);
}

void Doorway::listIdle(const std::string& address, std::uint64_t serial, bool idle) {
    const auto sockets = idle_.try_emplace(address).first;
    std::set<std::uint64_t>& serials = sockets->second;
    const auto crowd = [&serials] { return Crowd{.idle = serials.size(), .oldest = *serials.begin()}; };
    // The key is computed from the set of serials, so the old one must go before the set changes,
    // or it could not be found afterwards.
    if (!serials.empty()) crowds_.erase(crowd());
    if (idle) {
        serials.insert(serial);
    } else {
        serials.erase(serial);
    }
    if (serials.empty()) {
        idle_.erase(sockets);
    } else {
        crowds_.insert(crowd());
    }
}

std::size_t Doorway::freeDescriptors(std::size_t reserve) {
    rlimit limit{};
    // Without a limit, or when it cannot be read, the number returned is too large to be reached.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX / 2;
    std::error_code error;
    const auto used = static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {}));
    const std::size_t taken = used + reserve;
    return limit.rlim_cur > taken ? limit.rlim_cur - taken : 0;
}

}  // namespace baccarat::server
