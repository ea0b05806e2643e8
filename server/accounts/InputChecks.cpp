#include "server/accounts/InputChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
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

/// After a letter that joins the next, it keeps the letter in its final form: Sorani Kurdish writes a final
/// "ە" as heh and this, and Persian names end with it too.
constexpr char32_t kNonJoiner = 0x200c;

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

/// Whether the letter is written joined to its neighbours, as Arabic letters are: to both sides, or to one.
bool joins(char32_t letter) {
    const auto type = u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_JOINING_TYPE);
    return type == U_JT_DUAL_JOINING || type == U_JT_RIGHT_JOINING || type == U_JT_LEFT_JOINING;
}

/// What the staff are called in the game's languages: the dealer, as the tutorial calls the one who deals,
/// and the administrator.
constexpr std::string_view kStaffWords[]{
    "admin", "dealer",
    // Simplified and Traditional Chinese: the casino's dealer, one who deals cards, and the administrator.
    "荷官", "发牌员", "發牌員", "管理员", "管理員",
    // Japanese: the dealer, also written without its closing long mark, the administrator, a site's
    // administrator, and "admin" as it is said.
    "ディーラ", "管理者", "管理人", "アドミン"};

/// A skeleton, in UTF-16 as the library gives it.
using Look = std::u16string;

/// What a character of a name may stand for in a staff word.
struct Choices {
    std::span<const Look> looks;
    /// A mark, a punctuation mark, a symbol or a separator, which a reader passes over between two letters.
    bool passable = false;
};

/// Every spelling of the staff's words, letter by letter, so that a name is read once for all of them.
class Spellings {
public:
    /// Whether the string holds nothing that no spelling has.
    bool spellsWith(std::u16string_view string) const {
        return std::ranges::all_of(string, [this](char16_t unit) { return units_.contains(unit); });
    }

    void add(std::u16string_view spelling) {
        units_.insert(spelling.begin(), spelling.end());
        Node node = 0;
        for (const char16_t unit : spelling) {
            const Node next = childOf(node, unit);
            if (next != kNone) {
                node = next;
                continue;
            }
            nodes_[node].children.emplace_back(unit, static_cast<Node>(nodes_.size()));
            node = static_cast<Node>(nodes_.size());
            nodes_.emplace_back();
        }
        nodes_[node].ends = true;
    }

    /// Whether some choice of strings, one for each character in a row, spells a word. A character stands
    /// for one of its strings taken whole, so that no word begins or ends inside one; a character that can
    /// be passed over may also stand for nothing.
    bool spelledBy(const std::vector<Choices>& choices) const {
        // How far into the words the characters so far can go, each at the end of a character's string.
        std::vector<Node> spelt;
        std::vector<Node> further;
        for (const auto& [strings, passable] : choices) {
            further.clear();
            if (passable) further = spelt;
            // Whether the string, read on from `node`, ends a word; if not, where it ends.
            const auto ends = [&](Node node, std::u16string_view string) {
                for (const char16_t unit : string) {
                    node = childOf(node, unit);
                    if (node == kNone) return false;
                }
                if (nodes_[node].ends) return true;
                further.push_back(node);
                return false;
            };
            for (const std::u16string_view string : strings) {
                if (ends(0, string)) return true;
                if (std::ranges::any_of(spelt, [&](Node node) { return ends(node, string); })) return true;
            }
            std::ranges::sort(further);
            further.erase(std::unique(further.begin(), further.end()), further.end());
            std::swap(spelt, further);
        }
        return false;
    }

private:
    using Node = std::int32_t;
    static constexpr Node kNone = -1;

    struct Entry {
        std::vector<std::pair<char16_t, Node>> children;
        bool ends = false;
    };

    Node childOf(Node node, char16_t unit) const {
        for (const auto& [label, child] : nodes_[node].children) {
            if (label == unit) return child;
        }
        return kNone;
    }

    std::vector<Entry> nodes_{Entry()};
    std::set<char16_t> units_;
};

/// Of every letter whose Unicode name makes it another letter drawn otherwise, that letter: a small capital
/// is shaped as its capital (LATIN LETTER SMALL CAPITAL A as LATIN CAPITAL LETTER A), and a letter with a
/// stroke, a bar, a hook or the like is its base (LATIN SMALL LETTER L WITH STROKE as LATIN SMALL LETTER L).
/// What a digraph has with it is another letter, not a part of its first (LATIN CAPITAL LETTER L WITH SMALL
/// LETTER J). The names are read once, in one pass.
std::map<UChar32, UChar32> lettersDrawnOtherwise() {
    struct Named {
        std::map<std::string, UChar32, std::less<>> letters;
        std::vector<std::pair<UChar32, std::string>> drawn;
    } named;
    const auto collect = [](void* context, UChar32 character, UCharNameChoice, const char* name,
                            int32_t length) -> UBool {
        constexpr std::string_view kLetter = " LETTER ";
        constexpr std::string_view kWith = " WITH ";
        constexpr std::string_view kSmallCapital = " LETTER SMALL CAPITAL ";
        auto& found = *static_cast<Named*>(context);
        const std::string_view said(name, static_cast<std::size_t>(length));
        if (said.find(kLetter) == std::string_view::npos) return true;
        found.letters.emplace(said, character);
        std::string base(said.substr(0, said.find(kWith)));
        const bool digraph =
            base.size() < said.size() && said.find(kLetter, base.size()) != std::string_view::npos;
        if (digraph) return true;
        if (const auto at = base.find(kSmallCapital); at != std::string::npos) {
            base = fmt::format("{} CAPITAL LETTER {}", base.substr(0, at),
                               base.substr(at + kSmallCapital.size()));
        }
        if (base != said) found.drawn.emplace_back(character, std::move(base));
        return true;
    };
    UErrorCode status = U_ZERO_ERROR;
    u_enumCharNames(0, UCHAR_MAX_VALUE + 1, collect, &named, U_UNICODE_CHAR_NAME, &status);
    std::map<UChar32, UChar32> bases;
    for (const auto& [drawn, name] : named.drawn) {
        const auto base = named.letters.find(name);
        if (base != named.letters.end()) bases.emplace(drawn, base->second);
    }
    return bases;
}

/// The staff's words as they look, whatever spells them. A character stands for a letter of theirs when it,
/// its capital, its small letter or the letter that its name draws otherwise has the skeleton of that letter,
/// capital or small, so that any mix of cases, scripts and widths is judged alike; so does each of those with
/// its marks left off. A character stands for one of its looks whole, so that a word neither begins nor ends
/// inside one. Characters that show nothing are left out, and marks, punctuation, symbols and separators may
/// be passed over.
class StaffWords {
public:
    StaffWords() {
        UErrorCode status = U_ZERO_ERROR;
        compatibility_ = icu::Normalizer2::getNFKCInstance(status);
        if (U_SUCCESS(status)) decomposition_ = icu::Normalizer2::getNFKDInstance(status);
        if (U_SUCCESS(status)) checker_.adoptInstead(uspoof_open(&status));
        if (U_FAILURE(status) || !compatibility_ || !decomposition_ || !checker_.isValid()) {
            failure_ = u_errorName(status);
            return;
        }
        bases_ = lettersDrawnOtherwise();
        for (const std::string_view word : kStaffWords) {
            std::vector<Look> spellings{Look()};
            for (std::string_view rest = word; !rest.empty();) {
                const std::vector<Look> looks = looksOf(static_cast<UChar32>(engine::utf8::takeFirst(rest)));
                std::vector<Look> longer;
                for (const auto& start : spellings) {
                    for (const auto& look : looks) longer.push_back(start + look);
                }
                spellings = std::move(longer);
            }
            for (const auto& spelling : spellings) spellings_.add(spelling);
        }
    }

    /// What went wrong when the library could not give its data.
    const std::optional<std::string>& failure() const { return failure_; }

    bool appearIn(std::string_view text) const {
        if (failure_) return true;
        constexpr std::uint32_t kPassable = U_GC_M_MASK | U_GC_P_MASK | U_GC_S_MASK | U_GC_Z_MASK;
        const icu::UnicodeString name = icu::UnicodeString::fromUTF8(text);
        std::vector<Choices> choices;
        for (int at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
            const UChar32 character = name.char32At(at);
            if (!u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
                const auto looks = looksOfStaff().find(character);
                choices.push_back({looks == looksOfStaff().end() ? std::span<const Look>() : looks->second,
                                   (U_GET_GC_MASK(character) & kPassable) != 0});
            }
        }
        return spellings_.spelledBy(choices);
    }

private:
    /// The looks that may spell a part of a staff word, of every character that has one. Any other look
    /// holds something that no spelling has. They are found once, when the first name is judged, so that
    /// each character costs the same.
    const std::unordered_map<UChar32, std::vector<Look>>& looksOfStaff() const {
        std::call_once(looksFound_, [this] {
            for (UChar32 character = 0; character <= UCHAR_MAX_VALUE; ++character) {
                // Unassigned and private characters have no case, form or skeleton but their own.
                const auto type = static_cast<UCharCategory>(u_charType(character));
                if (U_IS_SURROGATE(character) || type == U_UNASSIGNED || type == U_PRIVATE_USE_CHAR) continue;
                std::vector<Look> looks = looksOf(character);
                std::erase_if(looks, [this](const Look& look) { return !spellings_.spellsWith(look); });
                if (!looks.empty()) looksOfStaff_.emplace(character, std::move(looks));
            }
        });
        return looksOfStaff_;
    }

    /// The skeletons of the character, its capital, its small letter and the letter that its name draws
    /// otherwise, each also in its compatibility form, as full width or a numeral that spells a letter, and
    /// with its marks left off, before its skeleton is taken and after.
    std::vector<Look> looksOf(UChar32 character) const {
        struct Form {
            icu::UnicodeString text;
            bool bare = false;  ///< Whether it carries no marks that its decomposition shows.
        };
        std::vector<Form> forms;
        // Whether the form is new, or newly known to be bare.
        const auto add = [&](const icu::UnicodeString& text, bool bare) {
            if (text.isEmpty()) return false;
            const auto known = std::ranges::find(forms, text, &Form::text);
            if (known == forms.end()) {
                forms.push_back({text, bare});
                return true;
            }
            const bool news = bare && !known->bare;
            known->bare = known->bare || bare;
            return news;
        };
        const std::array<UChar32, 4> letters{character, u_toupper(character), u_tolower(character),
                                             baseOf(character)};
        for (auto form = letters.begin(); form != letters.end(); ++form) {
            if (std::find(letters.begin(), form, *form) != form) continue;
            const icu::UnicodeString alone(*form);
            UErrorCode status = U_ZERO_ERROR;
            const icu::UnicodeString compatible = compatibility_->normalize(alone, status);
            const icu::UnicodeString bare = withoutMarks(decomposition_->normalize(alone, status));
            if (U_FAILURE(status)) continue;
            for (const icu::UnicodeString& string : {alone, compatible, bare}) {
                const bool isBare = string == bare;
                // A form seen before has had its other cases and its base added.
                if (!add(string, isBare)) continue;
                add(icu::UnicodeString(string).toUpper(), isBare);
                add(icu::UnicodeString(string).toLower(), isBare);
                // A modifier form of a small capital is, in its compatibility form, the small capital.
                if (string.countChar32() == 1) add(icu::UnicodeString(baseOf(string.char32At(0))), isBare);
            }
        }
        std::vector<Look> looks;
        const auto addLook = [&](const icu::UnicodeString& look) {
            Look text(look.getBuffer(), static_cast<std::size_t>(look.length()));
            if (std::ranges::find(looks, text) == looks.end()) looks.push_back(std::move(text));
        };
        for (const auto& [form, bare] : forms) {
            UErrorCode status = U_ZERO_ERROR;
            icu::UnicodeString skeleton;
            uspoof_getSkeletonUnicodeString(checker_.getAlias(), 0, form, skeleton, &status);
            if (U_FAILURE(status)) continue;
            addLook(skeleton);
            // A letter that looks like another with a stroke through it, as Ð looks like D̵, is that letter.
            // A letter that decomposes has its marks left off already.
            if (!bare || !hasMarks(skeleton)) continue;
            if (const icu::UnicodeString letter = withoutMarks(skeleton); !letter.isEmpty()) addLook(letter);
        }
        return looks;
    }

    UChar32 baseOf(UChar32 character) const {
        const auto found = bases_.find(character);
        return found == bases_.end() ? character : found->second;
    }

    static bool hasMarks(const icu::UnicodeString& text) {
        for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
            if ((U_GET_GC_MASK(text.char32At(at)) & U_GC_M_MASK) != 0) return true;
        }
        return false;
    }

    static icu::UnicodeString withoutMarks(const icu::UnicodeString& decomposed) {
        icu::UnicodeString bare;
        for (int at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
            const UChar32 character = decomposed.char32At(at);
            if ((U_GET_GC_MASK(character) & U_GC_M_MASK) == 0) bare.append(character);
        }
        return bare;
    }

    const icu::Normalizer2* compatibility_ = nullptr;
    const icu::Normalizer2* decomposition_ = nullptr;
    icu::LocalUSpoofCheckerPointer checker_;
    std::optional<std::string> failure_;
    std::map<UChar32, UChar32> bases_;
    /// Each word in every mix of its letters' skeletons, such as "adrnin" and "AD" "M" "l" "N".
    Spellings spellings_;
    mutable std::once_flag looksFound_;
    mutable std::unordered_map<UChar32, std::vector<Look>> looksOfStaff_;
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
    bool joinerMayEnd = false;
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
                joinerMayEnd = isVirama(last) || (character == kNonJoiner && joins(carrier) &&
                                                  (before == Shape::Visible || before == Shape::Mark));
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
    // A joiner ends a name only where it ends a word's last consonant, after its virama, or holds a joining
    // letter in its final form.
    const bool ends = before != Shape::VowelSeparator && (before != Shape::Joiner || joinerMayEnd);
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
