// What the server writes on a WebSocket: final text frames, unmasked, one after another.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace baccarat::server {

/// Adds the frame's header and then its text.
void appendTextFrame(std::string& out, std::string_view text);

/// The frames that wait for one connection's socket, and the one write under way. Whatever comes while a
/// write is under way leaves in the next one, framed back to back: a busy table makes thousands of frames a
/// second for each viewer, more than a socket could take one write at a time once it drains slowly.
class Outbox {
public:
    enum class Added {
        WriteNow,  ///< Nothing is being written: start `write`.
        Waits,     ///< It leaves once the write under way is done.
        TooMuch,   ///< More than the most waits unread: drop the client.
    };

    /// Counts the bookkeeping too, which for a flood of pongs is nearly all of the memory.
    explicit Outbox(std::size_t mostBytes) : mostBytes_(mostBytes) {}

    Added add(std::string frame);

    /// Frames every waiting frame into one write, which stays put until `written`.
    std::string_view write();

    /// The write under way is done. Whether more waits, for the next `write`.
    bool written();

    /// What waits and what is being written.
    std::size_t bytes() const { return bytes_; }

private:
    const std::size_t mostBytes_;
    std::vector<std::string> unsent_;
    std::string outgoing_;
    std::size_t bytes_ = 0;
};

}  // namespace baccarat::server
