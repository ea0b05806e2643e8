#include "server/transport/Doorway.h"

#include <filesystem>
#include <iterator>
#include <utility>

#include <sys/resource.h>

namespace baccarat::server {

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

void Doorway::Pass::heldBy(Occupant occupant) {
    if (doorway_) doorway_->entries_.at(serial_).occupant = std::move(occupant);
}

std::optional<Doorway::Pass> Doorway::admit(const std::string& address) {
    const auto fromThere = perAddress_.find(address);
    if (fromThere != perAddress_.end() && fromThere->second >= limits_.perAddress) return std::nullopt;
    if (openCount() >= limits_.sockets && !makeRoom()) return std::nullopt;
    ++perAddress_[address];
    entries_.emplace(++admitted_, Entry{.address = address});
    return Pass(this, admitted_);
}

bool Doorway::makeRoom() {
    for (auto& [serial, entry] : entries_) {
        if (entry.closing || (entry.occupant.namesPlayer && entry.occupant.namesPlayer())) continue;
        // It leaves when its owner hears of the close, which may be later than this.
        entry.closing = true;
        ++closing_;
        forgetOne(entry.address);
        if (entry.occupant.close) entry.occupant.close();
        return true;
    }
    return false;
}

void Doorway::leave(std::uint64_t serial) {
    const auto entry = entries_.extract(serial);
    if (!entry) return;
    if (entry.mapped().closing) {
        --closing_;
    } else {
        forgetOne(entry.mapped().address);
    }
}

void Doorway::forgetOne(const std::string& address) {
    const auto count = perAddress_.find(address);
    if (--count->second == 0) perAddress_.erase(count);
}

std::size_t Doorway::freeDescriptors(std::size_t reserve) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX / 2;
    std::error_code error;
    const auto used = static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {}));
    const std::size_t taken = used + reserve;
    return limit.rlim_cur > taken ? limit.rlim_cur - taken : 0;
}

}  // namespace baccarat::server
