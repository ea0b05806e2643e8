// What the server writes on a WebSocket: final text frames, unmasked, one after another.
#pragma once

#include <string>
#include <string_view>

namespace baccarat::server {

/// Adds the frame's header and then its text.
void appendTextFrame(std::string& out, std::string_view text);

}  // namespace baccarat::server
