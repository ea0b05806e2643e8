#include "server/accounts/InputChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <unicode/localpointer.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utypes.h>

#include "engine/base/Utf8.h"
#include "model/Records.h"
#include "server/Player.h"

namespace baccarat::server {
namespace {

constexpr std::size_t kLongestUserId = 128;

/// The most marks that one character carries: Vietnamese stacks two, Thai and pointed Hebrew three. More
/// would pile up over the names around it.
constexpr int kMostMarks = 4;

/// A Burmese syllable stacks its medials, vowel signs, tone and asat on one letter: လျှော့ carries five.
constexpr int kMostBurmeseMarks = 6;

/// Tags spell out the region of the flag that they follow.
constexpr char32_t kBlackFlag = 0x1f3f4;
constexpr char32_t kFirstTag = 0xe0020;
constexpr char32_t kLastTag = 0xe007f;

/// Written between two Mongolian letters, it chooses the shape of the vowel after it.
constexpr char32_t kMongolianVowelSeparator = 0x180e;

/// The combining class of a virama, after which a joiner asks for a half form or, at a word's end, for the
/// consonant without its vowel, as older Malayalam text writes its final letters.
constexpr std::uint8_t kViramaClass = 9;

/// Symbols that show as a blank or a stand-in. The replacement mark also stands for bytes that were no text.
constexpr std::array<char32_t, 3> kBlankSymbols{0x2800, 0xfffc, 0xfffd};

/// How a character takes part in what a name shows. Whatever shapes others never counts as one of its own.
enum class Shape { None, Visible, Hidden, Joiner, Selector, Tag, Mark, VowelSeparator };

Shape shapeOf(char32_t character) {
    const auto point = static_cast<UChar32>(character);
    if (u_hasBinaryProperty(point, UCHAR_JOIN_CONTROL)) return Shape::Joiner;
    if (u_hasBinaryProperty(point, UCHAR_VARIATION_SELECTOR)) return Shape::Selector;
    if (character >= kFirstTag && character <= kLastTag) return Shape::Tag;
    if (character == kMongolianVowelSeparator) return Shape::VowelSeparator;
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

UScriptCode scriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status);
}

bool isVirama(char32_t character) {
    return u_getCombiningClass(static_cast<UChar32>(character)) == kViramaClass;
}

/// A skeleton, in UTF-16 as the library gives it.
using Look = std::u16string;

/// Whether some choice of `looks`, one string for each character in a row, spells `word`, which may begin and
/// end within a character's string.
bool spells(const std::vector<std::vector<Look>>& looks, std::u16string_view word) {
    // How much of the word the characters so far can spell, up to the end of the last one's string.
    std::vector<std::size_t> spelt;
    for (const auto& strings : looks) {
        std::vector<std::size_t> further;
        for (const std::u16string_view string : strings) {
            // Whether the string, from `start`, ends the word, which has `done` letters before it.
            const auto ends = [&](std::size_t done, std::size_t start) {
                const std::u16string_view piece = string.substr(start);
                const std::u16string_view rest = word.substr(done);
                if (piece.size() >= rest.size()) return piece.starts_with(rest);
                if (rest.starts_with(piece)) further.push_back(done + piece.size());
                return false;
            };
            for (std::size_t start = 0; start < std::max<std::size_t>(string.size(), 1); ++start) {
                if (ends(0, start)) return true;
            }
            if (std::ranges::any_of(spelt, [&](std::size_t done) { return ends(done, 0); })) return true;
        }
        std::sort(further.begin(), further.end());
        further.erase(std::unique(further.begin(), further.end()), further.end());
        spelt = std::move(further);
    }
    return false;
}

/// The staff's words as they look, whatever spells them. A character stands for a letter of theirs when it,
/// its capital or its small letter has the skeleton of that letter, capital or small, so that any mix of
/// cases, scripts and widths is judged alike. Characters that show nothing are left out.
class StaffWords {
public:
    StaffWords() {
        UErrorCode status = U_ZERO_ERROR;
        compatibility_ = icu::Normalizer2::getNFKCInstance(status);
        if (U_SUCCESS(status)) checker_.adoptInstead(uspoof_open(&status));
        if (U_FAILURE(status) || !compatibility_ || !checker_.isValid()) {
            failure_ = u_errorName(status);
            return;
        }
        for (const std::string_view word : {"admin", "dealer"}) {
            std::vector<Look> spellings{Look()};
            for (const char letter : word) {
                const std::vector<Look> looks = looksOf(static_cast<UChar32>(letter));
                std::vector<Look> longer;
                for (const auto& start : spellings) {
                    for (const auto& look : looks) longer.push_back(start + look);
                }
                spellings = std::move(longer);
            }
            std::sort(spellings.begin(), spellings.end());
            spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
            spellings_.insert(spellings_.end(), spellings.begin(), spellings.end());
        }
    }

    /// What went wrong when the library could not give its data.
    const std::optional<std::string>& failure() const { return failure_; }

    bool appearIn(std::string_view text) const {
        if (failure_) return true;
        const icu::UnicodeString name = icu::UnicodeString::fromUTF8(text);
        std::vector<std::vector<Look>> choices;
        for (int at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
            const UChar32 character = name.char32At(at);
            if (!u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
                choices.push_back(looksOf(character));
            }
        }
        return std::ranges::any_of(spellings_, [&](const auto& word) { return spells(choices, word); });
    }

private:
    /// The skeletons of the character, its capital and its small letter, each also in its compatibility
    /// form, as full width or a numeral that spells a letter.
    std::vector<Look> looksOf(UChar32 character) const {
        std::vector<Look> looks;
        const auto look = [&](const icu::UnicodeString& form) {
            UErrorCode status = U_ZERO_ERROR;
            icu::UnicodeString skeleton;
            uspoof_getSkeletonUnicodeString(checker_.getAlias(), 0, form, skeleton, &status);
            if (U_FAILURE(status)) return;
            Look text(skeleton.getBuffer(), static_cast<std::size_t>(skeleton.length()));
            if (std::ranges::find(looks, text) == looks.end()) looks.push_back(std::move(text));
        };
        for (const UChar32 form :
             {character, u_toupper(character), u_tolower(character), capitalOf(character)}) {
            const icu::UnicodeString alone(form);
            look(alone);
            UErrorCode status = U_ZERO_ERROR;
            const icu::UnicodeString compatible = compatibility_->normalize(alone, status);
            if (U_FAILURE(status) || compatible == alone) continue;
            look(compatible);
            look(icu::UnicodeString(compatible).toUpper());
            look(icu::UnicodeString(compatible).toLower());
        }
        return looks;
    }

    /// A small capital has no case of its own, but its name tells the capital whose shape it has.
    static UChar32 capitalOf(UChar32 character) {
        constexpr std::string_view kSmallCapital = " LETTER SMALL CAPITAL ";
        std::array<char, 128> name{};
        UErrorCode status = U_ZERO_ERROR;
        const int length = u_charName(character, U_UNICODE_CHAR_NAME, name.data(), name.size(), &status);
        const std::string_view said(name.data(), U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
        const auto at = said.find(kSmallCapital);
        if (at == std::string_view::npos) return character;
        const std::string capital =
            fmt::format("{} CAPITAL LETTER {}", said.substr(0, at), said.substr(at + kSmallCapital.size()));
        const UChar32 found = u_charFromName(U_UNICODE_CHAR_NAME, capital.c_str(), &status);
        return U_SUCCESS(status) ? found : character;
    }

    const icu::Normalizer2* compatibility_ = nullptr;
    icu::LocalUSpoofCheckerPointer checker_;
    std::optional<std::string> failure_;
    /// Each word in every mix of its letters' skeletons, such as "adrnin" and "AD" "M" "l" "N".
    std::vector<Look> spellings_;
};

const StaffWords& staffWords() {
    static const StaffWords staff;
    return staff;
}

bool posesAsStaff(std::string_view nickname) {
    return staffWords().appearIn(nickname);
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
    char32_t carrier = 0;
    bool joinsAfterVirama = false;
    for (std::string_view rest = nickname; !rest.empty(); ++length) {
        const char32_t character = engine::utf8::takeFirst(rest);
        // A joiner stands between two characters, a selector follows one, tags follow a flag, marks follow a
        // character, its selector or one another, as on a keycap, and the vowel separator stands between two
        // Mongolian letters.
        const Shape shape = shapeOf(character);
        bool fits = true;
        switch (shape) {
            case Shape::None:
            case Shape::Hidden: return false;
            case Shape::Visible:
                if (before == Shape::VowelSeparator) fits = scriptOf(character) == USCRIPT_MONGOLIAN;
                marks = 0;
                carrier = character;
                break;
            case Shape::Joiner:
                fits = before != Shape::None && before != Shape::Joiner;
                joinsAfterVirama = isVirama(last);
                break;
            case Shape::Selector: fits = before == Shape::Visible; break;
            case Shape::Tag: fits = before == Shape::Tag || last == kBlackFlag; break;
            case Shape::Mark:
                fits = (before == Shape::Visible || before == Shape::Selector || before == Shape::Mark) &&
                       ++marks <= (scriptOf(carrier) == USCRIPT_MYANMAR ? kMostBurmeseMarks : kMostMarks);
                break;
            case Shape::VowelSeparator:
                fits = before == Shape::Visible && scriptOf(last) == USCRIPT_MONGOLIAN;
                break;
        }
        if (!fits || (before == Shape::VowelSeparator && shape != Shape::Visible)) return false;
        before = shape;
        last = character;
    }
    // A joiner ends a name only where it ends a word's last consonant, after its virama.
    const bool ends = before != Shape::VowelSeparator && (before != Shape::Joiner || joinsAfterVirama);
    return length > 0 && length <= kLongestNickname && ends && !posesAsStaff(nickname);
}

std::optional<std::string> nicknamesUnjudgedBecause() {
    const auto& failure = staffWords().failure();
    if (!failure) return std::nullopt;
    return fmt::format(
        "Cannot judge nicknames: the Unicode library's normalizer or confusables could not be "
        "opened ({}).",
        *failure);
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
