#include "server/transport/Frames.h"

#include <cstddef>

namespace baccarat::server {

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

}  // namespace baccarat::server
