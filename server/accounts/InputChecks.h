// What the server accepts as a user id, a nickname and a store receipt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baccarat::server {

/// Printable ASCII that cannot be mistaken for a public id.
bool isUserId(std::string_view userId);

/// Up to twelve characters of UTF-8, without blanks or controls, that do not pose as the staff.
bool isNickname(std::string_view nickname);

/// Why nicknames cannot be judged, when the Unicode library cannot give its data: every one would be refused.
std::optional<std::string> nicknamesUnjudgedBecause();

/// The order id within `data`, in small letters, if that is the sandbox store's receipt for the product.
std::optional<std::string> sandboxOrderId(std::string_view productId, std::string_view data,
                                          std::string_view signature);

}  // namespace baccarat::server
