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

struct Span {
    char32_t first;
    char32_t last;
};

/// Characters that show nothing or change how the others show: controls, blanks of every width, fillers,
/// and the marks that reorder or hide text. A nickname of them would look empty or like someone else's.
constexpr std::array kInvisible{
    Span{0x0000, 0x0020},   Span{0x007f, 0x00a0},   Span{0x00ad, 0x00ad},   Span{0x034f, 0x034f},
    Span{0x061c, 0x061c},   Span{0x115f, 0x1160},   Span{0x1680, 0x1680},   Span{0x17b4, 0x17b5},
    Span{0x180e, 0x180e},   Span{0x2000, 0x200b},   Span{0x200e, 0x200f},   Span{0x2028, 0x202f},
    Span{0x205f, 0x206f},   Span{0x2800, 0x2800},   Span{0x3000, 0x3000},   Span{0x3164, 0x3164},
    Span{0xfeff, 0xfeff},   Span{0xffa0, 0xffa0},   Span{0xfff0, 0xffff},   Span{0x1d173, 0x1d17a},
    Span{0xe0000, 0xe001f}, Span{0xe0080, 0xe00ff}, Span{0xe01f0, 0xe0fff},
};

/// What only shapes the characters around it, as in an emoji. Alone, or heaped on one character, it would
/// show nothing of its own: a name of it would look empty or like someone else's.
constexpr std::array kJoiners{Span{0x200c, 0x200d}};
constexpr std::array kSelectors{Span{0x180b, 0x180d}, Span{0x180f, 0x180f}, Span{0xfe00, 0xfe0f},
                                Span{0xe0100, 0xe01ef}};
constexpr std::array kTags{Span{0xe0020, 0xe007f}};
constexpr std::array kCombiningMarks{Span{0x0300, 0x036f}, Span{0x0483, 0x0489}, Span{0x1ab0, 0x1aff},
                                     Span{0x1dc0, 0x1dff}, Span{0x20d0, 0x20ff}, Span{0xfe20, 0xfe2f}};

/// Tags spell out the region of the flag that they follow.
constexpr char32_t kBlackFlag = 0x1f3f4;

enum class Shape { None, Visible, Joiner, Selector, Tag, Mark };

template <std::size_t Count>
bool isIn(const std::array<Span, Count>& spans, char32_t character) {
    return std::ranges::any_of(
        spans, [character](const Span& span) { return character >= span.first && character <= span.last; });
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
    Shape before = Shape::None;
    char32_t last = 0;
    for (std::string_view rest = nickname; !rest.empty(); ++length) {
        const char32_t character = engine::utf8::takeFirst(rest);
        if (isIn(kInvisible, character)) return false;
        // A joiner stands between two characters, a selector follows one, tags follow a flag, and marks
        // follow a character, its selector or one another, as on a keycap.
        Shape shape = Shape::Visible;
        bool fits = true;
        if (isIn(kJoiners, character)) {
            shape = Shape::Joiner;
            fits = before != Shape::None && before != Shape::Joiner;
        } else if (isIn(kSelectors, character)) {
            shape = Shape::Selector;
            fits = before == Shape::Visible;
        } else if (isIn(kTags, character)) {
            shape = Shape::Tag;
            fits = before == Shape::Tag || last == kBlackFlag;
        } else if (isIn(kCombiningMarks, character)) {
            shape = Shape::Mark;
            fits = before == Shape::Visible || before == Shape::Selector || before == Shape::Mark;
        }
        if (!fits) return false;
        before = shape;
        last = character;
    }
    return length > 0 && length <= kLongestNickname && before != Shape::Joiner &&
           !posesAsStaff(std::string(nickname));
}

std::optional<std::string> sandboxOrderId(std::string_view productId, std::string_view data,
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
    // The digits name one number however they are written, and a receipt pays once.
    std::string canonical(orderId);
    for (char& letter : canonical) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return canonical;
}

}  // namespace baccarat::server
