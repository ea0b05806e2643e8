#include "server/accounts/InputChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <fmt/core.h>

#include "engine/base/Utf8.h"
#include "model/Records.h"
#include "server/Player.h"

namespace baccarat::server {
namespace {

constexpr std::size_t kLongestUserId = 128;
constexpr std::array kStaffWords{"admin", "dealer"};

bool isVisible(char32_t character) {
    constexpr char32_t kDelete = 0x7f;
    constexpr char32_t kNoBreakSpace = 0xa0;
    const bool isControl = character >= kDelete && character <= kNoBreakSpace;
    return character > ' ' && !isControl && character != engine::utf8::kReplacement;
}

bool posesAsStaff(std::string nickname) {
    for (char& letter : nickname) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return std::ranges::any_of(kStaffWords,
                               [&](const char* word) { return nickname.find(word) != std::string::npos; });
}

}  // namespace

bool isUserId(std::string_view userId) {
    return !userId.empty() && userId.size() <= kLongestUserId && userId.front() != kPublicIdMark &&
           std::ranges::all_of(userId, [](char letter) { return letter > ' ' && letter <= '~'; });
}

bool isNickname(std::string_view nickname) {
    int length = 0;
    for (std::string_view rest = nickname; !rest.empty(); ++length) {
        if (!isVisible(engine::utf8::takeFirst(rest))) return false;
    }
    return length > 0 && length <= kLongestNickname && !posesAsStaff(std::string(nickname));
}

std::optional<std::string_view> sandboxOrderId(std::string_view productId, std::string_view data,
                                               std::string_view signature) {
    constexpr std::string_view kOpening = R"({"orderId":")";
    constexpr std::string_view kOrderMark = "sandbox-";
    constexpr std::size_t kOrderDigits = 32;
    if (signature != "sandbox" || !data.starts_with(kOpening)) return std::nullopt;

    const auto orderId = data.substr(kOpening.size(), kOrderMark.size() + kOrderDigits);
    const auto receipt =
        fmt::format(R"({}{}","productId":"{}","sandbox":true}})", kOpening, orderId, productId);
    const auto isHexDigit = [](unsigned char letter) { return std::isxdigit(letter) != 0; };
    if (data != receipt || !orderId.starts_with(kOrderMark) ||
        !std::ranges::all_of(orderId.substr(kOrderMark.size()), isHexDigit)) {
        return std::nullopt;
    }
    return orderId;
}

}  // namespace baccarat::server
