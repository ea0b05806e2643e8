#include "server/accounts/InputChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <unicode/localpointer.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "engine/base/Utf8.h"
#include "model/Records.h"
#include "server/Player.h"

namespace baccarat::server {
namespace {

constexpr std::size_t kLongestUserId = 128;

/// The most marks that one character carries: Vietnamese stacks two, Thai and pointed Hebrew three, and a
/// Burmese syllable four. More would pile up over the names around it.
constexpr int kMostMarks = 4;

/// Tags spell out the region of the flag that they follow.
constexpr char32_t kBlackFlag = 0x1f3f4;
constexpr char32_t kFirstTag = 0xe0020;
constexpr char32_t kLastTag = 0xe007f;

/// Symbols that show as a blank or a stand-in. The replacement mark also stands for bytes that were no text.
constexpr std::array<char32_t, 3> kBlankSymbols{0x2800, 0xfffc, 0xfffd};

/// How a character takes part in what a name shows. Whatever shapes others never counts as one of its own.
enum class Shape { None, Visible, Hidden, Joiner, Selector, Tag, Mark };

Shape shapeOf(char32_t character) {
    const auto point = static_cast<UChar32>(character);
    if (u_hasBinaryProperty(point, UCHAR_JOIN_CONTROL)) return Shape::Joiner;
    if (u_hasBinaryProperty(point, UCHAR_VARIATION_SELECTOR)) return Shape::Selector;
    if (character >= kFirstTag && character <= kLastTag) return Shape::Tag;
    // Controls, blanks of every width, and the rest of what shows nothing or turns the text around.
    constexpr std::uint32_t kHiddenCategories = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CS_MASK | U_GC_Z_MASK;
    if ((U_GET_GC_MASK(point) & kHiddenCategories) != 0 ||
        u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        u_hasBinaryProperty(point, UCHAR_NONCHARACTER_CODE_POINT) ||
        std::ranges::find(kBlankSymbols, character) != kBlankSymbols.end()) {
        return Shape::Hidden;
    }
    return (U_GET_GC_MASK(point) & U_GC_M_MASK) != 0 ? Shape::Mark : Shape::Visible;
}

/// The staff's words as they look, whatever spells them: capitals, other widths, lookalikes of other scripts
/// and characters that show nothing all have the same skeleton as the plain word.
class StaffWords {
public:
    StaffWords() {
        UErrorCode status = U_ZERO_ERROR;
        folding_ = icu::Normalizer2::getNFKCCasefoldInstance(status);
        checker_.adoptInstead(uspoof_open(&status));
        for (const char* word : {"admin", "dealer"}) {
            skeletons_.push_back(skeletonOf(icu::UnicodeString::fromUTF8(word)).value_or(""));
        }
    }

    bool appearIn(std::string_view text) const {
        const auto skeleton = skeletonOf(icu::UnicodeString::fromUTF8(text));
        return !skeleton || std::ranges::any_of(skeletons_, [&](const icu::UnicodeString& word) {
            return skeleton->indexOf(word) >= 0;
        });
    }

private:
    /// None when the library cannot tell.
    std::optional<icu::UnicodeString> skeletonOf(const icu::UnicodeString& text) const {
        if (!folding_ || !checker_.isValid()) return std::nullopt;
        UErrorCode status = U_ZERO_ERROR;
        // The fold also drops what is default-ignorable, such as joiners, selectors and soft hyphens.
        const icu::UnicodeString folded = folding_->normalize(text, status);
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(checker_.getAlias(), 0, folded, skeleton, &status);
        if (U_FAILURE(status)) return std::nullopt;
        return skeleton;
    }

    const icu::Normalizer2* folding_ = nullptr;
    icu::LocalUSpoofCheckerPointer checker_;
    std::vector<icu::UnicodeString> skeletons_;
};

bool posesAsStaff(std::string_view nickname) {
    static const StaffWords staff;
    return staff.appearIn(nickname);
}

}  // namespace

bool isUserId(std::string_view userId) {
    return !userId.empty() && userId.size() <= kLongestUserId && userId.front() != kPublicIdMark &&
           std::ranges::all_of(userId, [](char letter) { return letter > ' ' && letter <= '~'; });
}

bool isNickname(std::string_view nickname) {
    int length = 0;
    int marks = 0;
    Shape before = Shape::None;
    char32_t last = 0;
    for (std::string_view rest = nickname; !rest.empty(); ++length) {
        const char32_t character = engine::utf8::takeFirst(rest);
        // A joiner stands between two characters, a selector follows one, tags follow a flag, and marks
        // follow a character, its selector or one another, as on a keycap.
        const Shape shape = shapeOf(character);
        bool fits = true;
        switch (shape) {
            case Shape::None:
            case Shape::Hidden: return false;
            case Shape::Visible: marks = 0; break;
            case Shape::Joiner: fits = before != Shape::None && before != Shape::Joiner; break;
            case Shape::Selector: fits = before == Shape::Visible; break;
            case Shape::Tag: fits = before == Shape::Tag || last == kBlackFlag; break;
            case Shape::Mark:
                fits = (before == Shape::Visible || before == Shape::Selector || before == Shape::Mark) &&
                       ++marks <= kMostMarks;
                break;
        }
        if (!fits) return false;
        before = shape;
        last = character;
    }
    return length > 0 && length <= kLongestNickname && before != Shape::Joiner && !posesAsStaff(nickname);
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
