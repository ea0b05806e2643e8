// Who may open a socket: a few from each address, and never so many that the descriptors run out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace baccarat::server {

class Doorway {
public:
    struct Limits {
        std::size_t sockets = 0;     ///< In all.
        std::size_t perAddress = 0;  ///< From any one address.
    };

    /// Held by whatever owns the socket, for as long as it is open.
    class Pass {
    public:
        Pass() = default;
        Pass(Pass&& other) noexcept;
        Pass& operator=(Pass&& other) noexcept;
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

        /// How the doorway closes the socket, when it makes room.
        void closedBy(std::function<void()> close);

        /// The socket has named a player, and keeps its place for good.
        void namesPlayer();

        /// The socket has had its answer and only waits for its client to close. It still counts in all, but
        /// no longer against its address, whose client may open the next one before the close is heard of.
        void answered();

    private:
        friend class Doorway;
        Pass(Doorway* doorway, std::uint64_t serial) : doorway_(doorway), serial_(serial) {}

        Doorway* doorway_ = nullptr;
        std::uint64_t serial_ = 0;
    };

    explicit Doorway(Limits limits) : limits_(limits) {}

    /// None for a socket that is to be closed at once. A full house makes room by closing the oldest socket
    /// that names no player among the addresses that have most of those; when every socket names one, the
    /// newcomer is turned away.
    std::optional<Pass> admit(const std::string& address);

    std::size_t openCount() const { return entries_.size() - closing_; }

    /// What a process can have open, less what it has open now and a reserve for its database and its logs.
    static std::size_t freeDescriptors(std::size_t reserve);

private:
    struct Entry {
        std::string address;
        std::function<void()> close;
        bool named = false;
        bool closing = false;
        bool answered = false;
    };

    /// An address's sockets that name nobody: how many, and the oldest of them.
    struct Crowd {
        std::size_t idle = 0;
        std::uint64_t oldest = 0;

        /// The first is the next to lose a socket: the most idle sockets, and among as many the oldest one.
        bool operator<(const Crowd& other) const {
            return idle != other.idle ? idle > other.idle : oldest < other.oldest;
        }
    };

    bool makeRoom();
    void leave(std::uint64_t serial);
    void forgetOne(const Entry& entry, std::uint64_t serial);
    void name(std::uint64_t serial);
    void answer(std::uint64_t serial);
    void uncount(const std::string& address);

    /// Puts the socket on the list of those that name nobody, or takes it off, and moves its address to its
    /// new place among the crowds.
    void listIdle(const std::string& address, std::uint64_t serial, bool idle);

    Limits limits_;
    std::map<std::uint64_t, Entry> entries_;  ///< The oldest first.
    std::map<std::string, std::size_t, std::less<>> perAddress_;

    /// Of each address, the sockets that name nobody, the oldest first.
    std::map<std::string, std::set<std::uint64_t>, std::less<>> idle_;
    /// Every address of `idle_`, by its sockets' serials alone: no key points into another container's.
    std::set<Crowd> crowds_;

    std::size_t closing_ = 0;
    std::uint64_t admitted_ = 0;
};

}  // namespace baccarat::server
