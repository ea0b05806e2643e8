#include "server/transport/Frames.h"

#include <utility>

namespace baccarat::server {
namespace {

/// What an outbox keeps of the room that its writes took; a burst's room is given back.
constexpr std::size_t kKeptWriteBytes = std::size_t{16} << 10;

std::size_t memoryOf(const std::string& frame) {
    return sizeof(std::string) + frame.capacity();
}

}  // namespace

void appendTextFrame(std::string& out, std::string_view text) {
    constexpr char kFinalText = '\x81';
    // Shorter lengths stand in the second byte; these two say that two or eight bytes follow.
    constexpr std::size_t kTwoByteLength = 126;
    constexpr std::size_t kEightByteLength = 127;
    constexpr std::size_t kTwoBytesHold = 0x10000;
    out += kFinalText;
    const std::size_t size = text.size();
    int lengthBytes = 0;
    if (size < kTwoByteLength) {
        out += static_cast<char>(size);
    } else if (size < kTwoBytesHold) {
        out += static_cast<char>(kTwoByteLength);
        lengthBytes = 2;
    } else {
        out += static_cast<char>(kEightByteLength);
        lengthBytes = 8;
    }
    for (int byte = lengthBytes - 1; byte >= 0; --byte) out += static_cast<char>((size >> (8 * byte)) & 0xff);
    out += text;
}

Outbox::Added Outbox::add(std::string frame) {
    bytes_ += memoryOf(unsent_.emplace_back(std::move(frame)));
    if (bytes_ > mostBytes_) return Added::TooMuch;
    return outgoing_.empty() ? Added::WriteNow : Added::Waits;
}

std::string_view Outbox::write() {
    for (const std::string& frame : unsent_) {
        bytes_ -= memoryOf(frame);
        appendTextFrame(outgoing_, frame);
    }
    unsent_.clear();
    bytes_ += outgoing_.capacity();
    return outgoing_;
}

bool Outbox::written() {
    bytes_ -= outgoing_.capacity();
    if (outgoing_.capacity() > kKeptWriteBytes) {
        outgoing_ = std::string();
    } else {
        outgoing_.clear();
    }
    return !unsent_.empty();
}

}  // namespace baccarat::server
