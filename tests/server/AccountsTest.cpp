/*
 * Sends account requests to a server whose clock the tests move, and checks the answers, the purse
 * and what the database file holds. The fixture logs ann in before a test body runs, so requests
 * find her account; a test that calls start() moves to a server on another database, where she has
 * to come in anew. Many refusals are followed by a look at the purse or by a similar request that
 * succeeds, which shows that they cost nothing. The nickname tests call isNickname directly and
 * need no server.
 */
#include <fstream>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unicode/localpointer.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "engine/base/Utf8.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Database.h"
#include "server/accounts/InputChecks.h"
#include "tests/server/Harness.h"
#include "tests/support/TempDir.h"

namespace baccarat::server {
namespace {

class AccountRequests : public ServerTest {
protected:
    // The id goes into the target as it stands, so it must not hold characters with a meaning in a
    // query, such as & or %.
    Json logIn(const std::string& userId) { return get("/login?version=1.0.0&userid=" + userId); }
    // Throws if the server does not know ann, for instance after start() on a new database and
    // before her login.
    Purse purse() { return server_->purseOf("ann").value(); }

    bool buy(std::string_view productId, std::string_view data, std::string_view signature = "sandbox",
             std::string_view userId = "ann") {
        // Each byte of the receipt is escaped, { as %7B and a quote as %22, so that the JSON
        // reaches the server as one query value whatever it contains.
        std::string encoded;
        for (const char letter : data) encoded += fmt::format("%{:02X}", letter);
        return get(fmt::format("/buyproduct?userid={}&productid={}&os=google&data={}&sig={}", userId,
                               productId, encoded, signature))
            .isOk();
    }

    // The doubled braces are how fmt writes a single one. Neither argument is escaped for JSON, so
    // they must hold no quotes or backslashes.
    static std::string receipt(std::string_view orderId, std::string_view productId) {
        return fmt::format(R"({{"orderId":"{}","productId":"{}","sandbox":true}})", orderId, productId);
    }

    // The shape that the shop accepts: "sandbox-" and 32 hexadecimal digits, here in small
    // letters. The refusals in the shop test depart from it by one digit too many, by letters that
    // are no digits, and by being too short.
    const std::string order_ = "sandbox-0123456789abcdef0123456789abcdef";
    // Initialised with the fixture, so that the login has happened before the first line of a
    // test. It keeps the answer to the very first login, which the first test compares with later
    // ones.
    const Json login_ = logIn("ann");
};

TEST_F(AccountRequests, ALoginOpensOneAccount) {
    EXPECT_EQ(login_["balance"].number(), kStartingChips);
    EXPECT_EQ(login_["port"].number(), wire::kHttpPort);
    EXPECT_EQ(login_["lastlogin"].number(), now_ / 1s);
    EXPECT_EQ(login_["remaintime_freebox"].number(), 0);
    // The same user id gets the same code again, so the second login found the account instead of
    // opening another; bob's code has to differ.
    EXPECT_EQ(logIn("ann")["code"].text(), login_["code"].text());
    EXPECT_NE(logIn("bob")["code"].text(), login_["code"].text());
    EXPECT_TRUE(get("/pushtoken?userid=ann&token=t&os=google").isOk());

    server_->setLatestVersion("2.0");
    EXPECT_EQ(logIn("ann")["lastversion"].text(), "2.0");
    // Comes last because from here on the server turns logins away.
    server_->setInService(false);
    EXPECT_EQ(logIn("ann")["why"].number(), 9);
}

TEST_F(AccountRequests, BadRequestsAreRefused) {
    const Purse before = purse();
    // Each target fails for its own reason. The present id 4294967297 is 2^32 + 1, which would
    // become 1 if it were cut to 32 bits. The chip_50k request is well formed, and the shop test
    // sees it succeed once gold has been bought; here it is refused for a new account. A chip
    // product is no item, so /buyitem must not sell it.
    const std::string refusals[] = {
        "/login",
        "/login?userid=a%00b",
        "/login?userid=" + std::string(200, 'a'),
        "/userInfo?userid=nobody",
        "/userInfo?userid=x'%20OR%20'1'='1",
        "/buychip?userid=ann&productid=gold_9999",
        "/buychip?userid=ann&productid=chip_50k",
        "/buyitem?userid=ann&itemid=chip_10k",
        "/reqreward?userid=ann&type=1",
        "/leaderboard?userid=ann&type=2",
        "/leaderboard?userid=ann",
        "/acceptpresent?userid=ann&presentid=4294967297",
        "/modifythumb?userid=ann&thumbid=thumb010",
    };
    for (const auto& target : refusals) EXPECT_FALSE(get(target).isOk()) << target;
    EXPECT_EQ(purse(), before);

    // These go to the server directly because the HTTP status matters here, not the JSON. An
    // unknown path gives 404; an escape cut short, an escape that is not hexadecimal and an
    // overlong target give 400.
    EXPECT_EQ(server_->get("", kWithinOneGame).status, 404);
    EXPECT_EQ(server_->get("/other?userid=ann", kWithinOneGame).status, 404);
    EXPECT_EQ(server_->get("/login?userid=%4", kWithinOneGame).status, 400);
    EXPECT_EQ(server_->get("/login?userid=%zz", kWithinOneGame).status, 400);
    EXPECT_EQ(server_->get("/login?userid=ann&x=" + std::string(5000, 'x'), kWithinOneGame).status, 400);
}

TEST_F(AccountRequests, NicknamesAndAvatars) {
    const auto rename = [this](const std::string& name) {
        // Renames are paced; these are judged by what they are.
        pass(10s);
        return get("/modifynickname?userid=ann&nickname=" + name).isOk();
    };
    // The last name has 12 characters in 36 bytes, so the length limit has to count characters.
    // The name is read back to show that quotes, backslashes and SQL are stored unchanged.
    for (const char* name : {"[VIP]Ann", "');DROP--", "\"\\", "一二三四五六七八九十百千"}) {
        EXPECT_TRUE(rename(name)) << name;
        EXPECT_EQ(get("/userInfo?userid=ann")["nickname"].text(), name);
    }
    // "thirteenchars" is one character over the 12 that pass above. %FF never occurs in UTF-8, and
    // %E4%B8 is the first two bytes of a character that takes three.
    for (const char* name : {"", "thirteenchars", "a%20b", "a%0Ab", "a%00", "%FF", "%E4%B8", "TheDealer"}) {
        EXPECT_FALSE(rename(name)) << name;
    }
    EXPECT_TRUE(get("/modifythumb?userid=ann&thumbid=thumb019").isOk());
    EXPECT_EQ(logIn("ann")["thumbid"].text(), "thumb019");
}

// The two tables hold the rule from both sides: a stricter check breaks a name in the first, a
// looser one lets through a name in the second. A change to isNickname that moves a case from one
// table to the other changes what players may be called.
TEST(Nicknames, ShowACharacterOfTheirOwnAndPoseAsNoStaffInAnyScript) {
    struct Case {
        const char* what;
        const char* name;
    };
    const Case names[] = {
        {"Latin, an accent that follows its letter", "Rene\u0301"},
        {"Latin, decomposed Vietnamese", "Nguye\u0302\u0303n"},
        {"a word that begins as a staff word", "Admiral"},
        {"decomposed kana", "\u304b\u3099\u3063\u3053\u3046"},
        {"conjoining jamo", "\u1112\u1161\u11ab\u1100\u1173\u11af"},
        {"Chinese and kana", "\u767e\u5bb6\u4e50\u306e\u9054\u4eba"},
        {"Thai", "\u0e2a\u0e21\u0e28\u0e31\u0e01\u0e14\u0e34\u0e4c"},
        {"Hindi with conjuncts", "\u0932\u0915\u094d\u0937\u094d\u092e\u0940"},
        {"Hindi with a joiner", "\u0915\u094d\u200d\u0937\u0924\u094d\u0930\u093f\u092f"},
        {"Persian with a non-joiner", "\u0646\u06cc\u06a9\u200c\u0646\u0627\u0645"},
        {"Arabic with harakat", "\u0645\u064f\u062d\u064e\u0645\u0651\u064e\u062f"},
        {"Hebrew with points", "\u05e9\u05bc\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd"},
        {"Burmese, four marks on a letter", "\u1000\u103b\u103d\u1031\u1038"},
        {"Burmese, five marks on a letter", "\u101c\u103b\u103e\u1031\u102c\u1037"},
        {"Burmese, five marks and an asat", "\u1019\u103b\u103e\u1031\u102c\u103a\u101c\u1004\u1037\u103a"},
        {"Malayalam, final consonants as a virama and a joiner",
         "\u0d2e\u0d4b\u0d39\u0d28\u0d4d\u200d\u0d32\u0d3e\u0d32\u0d4d\u200d"},
        {"Malayalam, a joiner at the end", "\u0d15\u0d43\u0d37\u0d4d\u0d23\u0d28\u0d4d\u200d"},
        {"Mongolian with the vowel separator", "\u1830\u1820\u1837\u180e\u1820"},
        {"an emoji and its selector", "\u2764\ufe0f"},
        {"a keycap", "1\ufe0f\u20e3"},
        {"a flag", "\U0001f1ef\U0001f1f5"},
        {"a region's flag", "\U0001f3f4\U000e0067\U000e0062\U000e0065\U000e006e\U000e0067\U000e007f"},
        {"a family", "\U0001f468\u200d\U0001f469\u200d\U0001f467"},
        {"a rainbow flag", "\U0001f3f3\ufe0f\u200d\U0001f308"},
        {"a skin tone", "\U0001f44b\U0001f3fd"},
        {"Sorani Kurdish, a final heh held by a non-joiner", "\u0643\u0627\u0648\u0647\u200c"},
        {"Persian, a non-joiner at the end", "\u0644\u0627\u0644\u0647\u200c"},
        {"Persian, a non-joiner after a letter that joins only before it", "\u062f\u0627\u0648\u0631\u200c"},
        {"Persian, a non-joiner after a letter's mark", "\u0644\u0627\u0644\u0647\u0650\u200c"},
        {"a staff word's letters in another word", "Admiral"},
        {"a name with a dot", "Dr.Who"},
        {"a name with an apostrophe", "O'Brien"},
        // An m reads as "rn", but its "r" is no word's last letter.
        {"a staff word's start and an m after a dot", "Hilde.Aleman"},
        {"a staff word's start and an m after an underscore", "Jude_Alemany"},
        {"a staff word's start and an m in a surname", "Claude.Alemu"},
        {"a staff word's start and an m", "Idealem"},
        {"a staff word's start and an m in French", "id\u00e9alement"},
        {"a staff word whose first letter would be a square's last", "\u3372dmin"},
        {"mint, and more after it", "\u8584\u8377\u7cd6"},
        {"a lotus", "\u8377\u82b1\u4ed9\u5b50"},
        {"management, not its staff", "\u7ba1\u7406\u5b66\u9738"},
        {"a butler", "\u7ba1\u5bb6"},
        {"a cook", "\u6599\u7406\u4eba"},
        {"a diva", "\u30c7\u30a3\u30fc\u30d0"},
    };
    // The first part refuses names that show nothing of their own, or that pile up or misplace
    // invisible characters. Five accents on a Latin letter fail here while five Burmese marks pass
    // above, so one flat limit on marks cannot satisfy both tables. The rest spell a staff word in
    // disguise: "Adrnin" because "rn" looks like m, and U+3377 because that one character reads as
    // "dm". The Chinese and Japanese words are refused within a longer name too.
    const Case refusals[] = {
        {"an accent alone", "\u0301"},
        {"accents alone", "\u0301\u0301\u0301"},
        {"a keycap alone", "\u20e3"},
        {"Thai marks alone", "\u0e31\u0e49"},
        {"Arabic fathas alone", "\u064e\u064e\u064e"},
        {"Hebrew points alone", "\u05b8\u05bc"},
        {"a Devanagari virama and vowel sign alone", "\u094d\u093f"},
        {"a kana voicing mark alone", "\u3099"},
        {"five accents on a letter", "a\u0301\u0301\u0301\u0301\u0301"},
        {"eleven accents on a letter", "a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301"},
        {"eleven Thai marks on a letter",
         "\u0e01\u0e31\u0e49\u0e31\u0e49\u0e31\u0e49\u0e31\u0e49\u0e31\u0e49\u0e31"},
        {"seven Burmese marks on a letter", "\u1000\u103b\u103d\u103e\u1031\u102c\u1037\u103a"},
        {"a joiner after a virama of accents", "a\u0301\u200d"},
        {"a vowel separator at the end", "\u1830\u1820\u180e"},
        {"a vowel separator between Latin letters", "a\u180eb"},
        {"a vowel separator before a joiner", "\u1830\u180e\u200d\u1820"},
        {"joiners in a row", "a\u200d\u200d\u200d"},
        {"a joiner at the end", "a\u200d"},
        {"a joiner at the start", "\u200da"},
        {"selectors in a row", "a\ufe0f\ufe0f\ufe0f"},
        {"a selector after a joiner", "a\u200d\ufe0f"},
        {"tags without a flag", "a\U000e0067\U000e007f"},
        {"a soft hyphen", "ad\u00admin"},
        {"a word joiner", "a\u2060b"},
        {"a blank braille pattern", "\u2800"},
        {"a staff word in capitals", "TheDealer"},
        {"a staff word with a joiner", "a\u200ddmin"},
        {"a staff word with a selector", "admi\ufe0fn"},
        {"a staff word with a non-joiner", "de\u200caler"},
        {"a staff word with a Cyrillic letter", "\u0430dmin"},
        {"a staff word in full width", "\uff41\uff44\uff4d\uff49\uff4e"},
        {"a staff word of lookalike letters", "Adrnin"},
        {"a staff word in Greek capitals", "\u0391D\u039c\u0399\u039d"},
        {"a staff word in Cyrillic capitals", "\u0410D\u041cIN"},
        {"a staff word in mixed case with a Greek capital", "Ad\u039ciN"},
        {"a staff word with a capital I for its l", "deaIer"},
        {"a staff word in capitals with a Greek one", "D\u0395ALER"},
        {"a staff word with a full-width capital", "dea\uff29er"},
        {"a staff word with a Roman numeral", "dea\u2160er"},
        {"a staff word with a Cherokee letter", "\u13aadmin"},
        {"a staff word in small capitals", "\u1d00\u1d05\u1d0d\u026a\u0274"},
        {"a staff word in capitals with a dotted I", "ADM\u0130N"},
        {"a staff word of lookalike capitals and letters", "ADrnIN"},
        {"a staff word with two of its letters in a square", "a\u3377in"},
        {"a staff word and a letter after it", "dealern"},
        {"a non-joiner at the end of a Latin name", "Ann\u200c"},
        {"a non-joiner after a hamza, which joins nothing", "\u0644\u0627\u0621\u200c"},
        {"a joiner at the end of an Arabic name", "\u0644\u0627\u0644\u0647\u200d"},
        {"a staff word with an accented capital", "ADM\u00cdN"},
        {"a staff word with an accented letter", "Deal\u00e9r"},
        {"a staff word with dots below", "\u1ea1dm\u1ecbn"},
        {"a staff word with a combining accent", "a\u0301dmin"},
        {"a staff word with marks on every letter", "\u00c0DM\u00cfN"},
        {"a staff word with a modifier small capital", "ADMI\u1db0"},
        {"a staff word with another modifier small capital", "DEA\u1dabER"},
        {"a staff word with dots between its letters", "a.d.m.i.n"},
        {"a staff word with a hyphen", "A-DMIN"},
        {"a staff word with underscores", "d_e_a_l_e_r"},
        {"a staff word with middle dots", "d\u00b7e\u00b7a\u00b7l\u00b7e\u00b7r"},
        {"a staff word with an emoji inside", "a\U0001f600dmin"},
        {"a staff word with a bar for its I", "ADM|N"},
        {"a staff word in circled letters", "\u24d0\u24d3\u24dc\u24d8\u24dd"},
        {"a staff word with an l with a stroke", "dea\u0142er"},
        {"a staff word with a capital D with a stroke", "A\u0110MIN"},
        {"a staff word with a d with a stroke", "a\u0111min"},
        {"a staff word that begins with a D with a stroke", "\u0110EALER"},
        {"a staff word with an eth", "A\u00d0MIN"},
        {"a staff word with an i with a stroke", "adm\u0268n"},
        {"a staff word with an A with a stroke", "\u023admin"},
        {"a staff word with an l with a bar", "dea\u019aer"},
        {"a staff word with a small capital L with a stroke", "DEA\u1d0cER"},
        {"the dealer in Chinese", "\u8377\u5b98"},
        {"the card dealer in Simplified Chinese", "\u53d1\u724c\u5458"},
        {"the card dealer in Traditional Chinese", "\u767c\u724c\u54e1"},
        {"the administrator in Simplified Chinese", "\u7ba1\u7406\u5458"},
        {"the administrator in Traditional Chinese", "\u7ba1\u7406\u54e1"},
        {"the dealer in Japanese", "\u30c7\u30a3\u30fc\u30e9\u30fc"},
        {"the dealer in Japanese without its long mark", "\u30c7\u30a3\u30fc\u30e9"},
        {"the dealer in half-width katakana", "\uff83\uff9e\uff68\uff70\uff97\uff70"},
        {"the administrator in Japanese", "\u7ba1\u7406\u8005"},
        {"a site's administrator in Japanese", "\u7ba1\u7406\u4eba"},
        {"admin in katakana", "\u30a2\u30c9\u30df\u30f3"},
        {"the dealer in a longer Chinese name", "\u6211\u662f\u8377\u5b98"},
        {"the dealer in Chinese with a dot between", "\u8377\u00b7\u5b98"},
        {"the administrator with a compatibility ideograph", "\u7ba1\uf9e4\u5458"},
        {"a car dealer in Japanese", "\u30ab\u30fc\u30c7\u30a3\u30fc\u30e9\u30fc"},
    };
    // The description is printed on failure, since many of the names look alike or show nothing in
    // a log. EXPECT lets the loop go on, so one run lists all the cases that went wrong.
    for (const auto& [what, name] : names) EXPECT_TRUE(isNickname(name)) << what;
    for (const auto& [what, name] : refusals) EXPECT_FALSE(isNickname(name)) << what;
}

TEST(Nicknames, PoseAsNoStaffWordWhateverLetterALookalikeTakes) {
    // In each place of each word, every character that the confusables give the skeleton of its letter.
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUSpoofCheckerPointer checker(uspoof_open(&status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    // Two characters are lookalikes when their skeletons are equal. A skeleton may be longer than
    // its character: that of m is "rn".
    const auto skeletonOf = [&](UChar32 character) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(checker.getAlias(), 0, icu::UnicodeString(character), skeleton,
                                        &status);
        return skeleton;
    };
    std::map<char, icu::UnicodeString> letters;
    // These are exactly the letters of "admin" and "dealer" in both cases. A new staff word with
    // another letter needs that letter here as well, or the lookup below yields an empty list and
    // the place goes untested without a failure.
    for (const char letter : std::string_view("adeilmnrADEILMNR")) letters[letter] = skeletonOf(letter);
    std::map<char, std::vector<UChar32>> lookalikes;
    for (UChar32 character = 0; character <= UCHAR_MAX_VALUE; ++character) {
        // A surrogate is no character of its own and has no UTF-8 form, so it could not stand in a
        // name.
        if (U_IS_SURROGATE(character)) continue;
        const icu::UnicodeString skeleton = skeletonOf(character);
        for (const auto& [letter, itsSkeleton] : letters) {
            if (character != letter && skeleton == itsSkeleton) lookalikes[letter].push_back(character);
        }
    }
    int tried = 0;
    std::vector<std::string> passed;
    // Capitals are tried as words of their own because a lookalike of a capital need not resemble
    // the small letter.
    for (const std::string word : {"admin", "Admin", "ADMIN", "dealer", "Dealer", "DEALER"}) {
        for (std::size_t place = 0; place < word.size(); ++place) {
            for (const UChar32 lookalike : lookalikes[word[place]]) {
                // One letter is replaced and the others stay: at place 1 of "admin" the name is
                // "a", the lookalike, then "min".
                std::string name = word.substr(0, place);
                engine::utf8::append(name, static_cast<char32_t>(lookalike));
                name += word.substr(place + 1);
                ++tried;
                if (isNickname(name)) passed.push_back(name);
            }
        }
    }
    // Guards against a run that tries next to nothing: with empty lookalike lists the check below
    // would pass as well.
    EXPECT_GT(tried, 800);
    // The names are collected instead of checked one by one, so that a failure shows the whole
    // list of those that got through.
    EXPECT_THAT(passed, testing::IsEmpty());
}

TEST(Nicknames, PoseAsNoStaffWordWhateverMarksItsLettersCarryOrWhatStandsBetweenThem) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this instance, so it must not be deleted.
    const icu::Normalizer2* decomposition = icu::Normalizer2::getNFDInstance(status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    // Covers the three mark categories: nonspacing, spacing and enclosing.
    const auto isMark = [](UChar32 character) { return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0; };
    // The letter that LATIN SMALL LETTER L WITH STROKE, and the like, is drawn on. What a digraph such as
    // LATIN CAPITAL LETTER L WITH SMALL LETTER J has with it is a letter of its own.
    const auto drawnWith = [](UChar32 character) -> std::optional<char> {
        // A character without a name leaves the buffer empty, which matches neither prefix and
        // ends in nullopt. That is why the error code is local and not looked at, and why it is
        // kept apart from the status of the test.
        std::array<char, 128> name{};
        UErrorCode failed = U_ZERO_ERROR;
        u_charName(character, U_UNICODE_CHAR_NAME, name.data(), name.size(), &failed);
        const std::string_view said(name.data());
        for (const auto& [start, small] :
             {std::pair{"LATIN CAPITAL LETTER ", false}, {"LATIN SMALL LETTER ", true}}) {
            const std::string_view prefix(start);
            // Skips the prefix and one letter. For U+0142, LATIN SMALL LETTER L WITH STROKE, the
            // prefix has 19 characters, the letter is at index 19 and the rest is " WITH STROKE",
            // so the answer is l. The min keeps substr from throwing on a name shorter than the
            // prefix.
            const std::string_view rest = said.substr(std::min(said.size(), prefix.size() + 1));
            if (said.starts_with(prefix) && rest.starts_with(" WITH ") && rest.find("LETTER") == rest.npos) {
                const char letter = said[prefix.size()];
                return small ? static_cast<char>(std::tolower(letter)) : letter;
            }
        }
        return std::nullopt;
    };
    // Each letter that is another with marks on it, or drawn with a stroke, a bar, a hook or the like as a
    // Latin letter's name says, by the letter that it carries them on.
    std::map<char, std::vector<UChar32>> marked;
    std::vector<UChar32> marks;
    std::vector<UChar32> between;
    // Surrogates need no skipping here: they are neither marks nor symbols, have no name and
    // decompose to nothing in ASCII, so they enter none of the lists.
    for (UChar32 character = 0; character <= UCHAR_MAX_VALUE; ++character) {
        if (isMark(character)) marks.push_back(character);
        if ((U_GET_GC_MASK(character) & (U_GC_P_MASK | U_GC_S_MASK)) != 0) between.push_back(character);
        icu::UnicodeString bare;
        const icu::UnicodeString decomposed = decomposition->normalize(icu::UnicodeString(character), status);
        for (int at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
            if (!isMark(decomposed.char32At(at))) bare.append(decomposed.char32At(at));
        }
        // The last condition keeps the plain ASCII letters out, which would otherwise be filed as
        // marked forms of themselves.
        if (bare.length() == 1 && bare[0] < 0x80 && bare[0] != character) {
            marked[static_cast<char>(bare[0])].push_back(character);
        } else if (const auto letter = drawnWith(character)) {
            marked[*letter].push_back(character);
        }
    }
    // Puts the character at the place and leaves out as many letters as drop says: 1 replaces a
    // letter, 0 inserts between two. With "admin", 2 and 0, a dot gives "ad.min". The sum of place
    // and drop must not exceed the length of the word, or substr throws.
    const auto with = [](std::string_view word, std::size_t place, UChar32 character, std::size_t drop) {
        std::string name(word.substr(0, place));
        engine::utf8::append(name, static_cast<char32_t>(character));
        return name += word.substr(place + drop);
    };
    int tried = 0;
    std::vector<std::string> passed;
    const auto judge = [&](const std::string& name) {
        ++tried;
        if (isNickname(name)) passed.push_back(name);
    };
    for (const std::string_view word : {"admin", "Admin", "ADMIN", "dealer", "Dealer", "DEALER"}) {
        for (std::size_t place = 0; place < word.size(); ++place) {
            for (const UChar32 letter : marked[word[place]]) judge(with(word, place, letter, 1));
        }
        // A mark on the second letter, and a punctuation mark or a symbol after it.
        for (const UChar32 mark : marks) judge(with(word, 2, mark, 0));
        // Punctuation and symbols are tried inside this one spelling; for the capitals and for
        // "dealer" the table of refusals above has a few separators, such as "A-DMIN" and
        // "d_e_a_l_e_r".
        if (word == "admin") {
            for (const UChar32 character : between) judge(with(word, 2, character, 0));
        }
    }
    // Shows that the lists were filled, as an empty run would leave passed empty too.
    EXPECT_GT(tried, 10'000);
    EXPECT_THAT(passed, testing::IsEmpty());
}

TEST_F(AccountRequests, APresentIsPaidOnceToItsOwnerAtTheServersAmount) {
    const Json inbox = get("/messages?userid=ann");
    EXPECT_NE(inbox["notices"].items().at(0)["title_ja"].text(), "");
    const Json present = inbox["presents"].items().at(0);
    // The amount in the request is made up and must have no effect: the expected purse is reckoned
    // from the amount in the inbox. The target ends in "userid=" so that the same claim can be
    // sent for either player.
    const auto claim = fmt::format("/acceptpresent?presentid={}&type=1&amount=999999&userid=",
                                   present["presentid"].number());
    Purse expected = purse();
    expected.chips += static_cast<Amount>(present["amount"].number());

    logIn("bob");
    // Bob has to try first. After ann's claim his refusal could also mean that the present was
    // already gone.
    EXPECT_FALSE(get(claim + "bob").isOk());
    EXPECT_TRUE(get(claim + "ann").isOk());
    EXPECT_FALSE(get(claim + "ann").isOk());
    EXPECT_EQ(purse(), expected);
    EXPECT_TRUE(get("/messages?userid=ann")["presents"].items().empty());
}

TEST_F(AccountRequests, TheShopTakesEachSandboxReceiptOnce) {
    const Purse before = purse();
    // This and the next six refusals leave the purse and the order id unused, as the purchase
    // after them succeeds with the same order_ and the final sum starts from the purse taken
    // before them. The chip_10k case has a well-formed receipt, but chips are sold for gold and
    // not through this request.
    EXPECT_FALSE(buy("gold_9999", receipt(order_, "gold_499")));
    EXPECT_FALSE(buy("gold_499", receipt(order_, "gold_499"), "forged"));
    EXPECT_FALSE(buy("gold_499", receipt(order_ + "0", "gold_499")));
    EXPECT_FALSE(buy("gold_499", receipt("sandbox-" + std::string(32, 'x'), "gold_499")));
    EXPECT_FALSE(buy("gold_499", receipt("sandbox-1", "gold_499")));
    EXPECT_FALSE(buy("chip_10k", receipt(order_, "chip_10k")));
    EXPECT_FALSE(buy("gold_499", ""));

    EXPECT_TRUE(buy("gold_499", receipt(order_, "gold_499")));
    logIn("bob");
    // Once paid, the order id is spent for another account as well as for another product.
    EXPECT_FALSE(buy("gold_499", receipt(order_, "gold_499"), "sandbox", "bob"));
    EXPECT_FALSE(buy("gold_099", receipt(order_, "gold_099")));

    EXPECT_EQ(get("/buychip?userid=ann&productid=chip_50k")["productid"].text(), "chip_50k");
    EXPECT_EQ(get("/buyitem?userid=ann&itemid=item_times2")["itemid"].text(), "item_times2");
    // gold_499 brings 419 gold, chip_50k costs 228 and item_times2 costs 24, so 167 gold remain on
    // top of what was there. The values stand in the order of the purse's fields.
    EXPECT_EQ(purse(), (Purse{before.chips + 50'000, before.gold + 419 - 228 - 24, before.doubleItems + 1,
                              before.insuranceItems, before.missionPoints}));

    // With this much granted, 10,000 more chips do not fit. The purchase must then fail as a
    // whole, with the gold still in the purse.
    server_->grant("ann", {.chips = kMaxAmount});
    const Purse full = purse();
    EXPECT_FALSE(get("/buychip?userid=ann&productid=chip_10k").isOk()) << "gold for chips that do not fit";
    EXPECT_EQ(purse(), full);
}

TEST_F(AccountRequests, AnOrderIdIsLookedUpByAnIndexAlsoAmongReceiptsOfOlderServers) {
    const test::TempDir folder;
    const auto path = folder.path() / kDatabaseFileName;
    std::string error;
    // As an older server left it, with an order id in capitals.
    ASSERT_NE(Database::open(path,
                             "CREATE TABLE receipts (order_id TEXT PRIMARY KEY, account INTEGER NOT NULL);"
                             "INSERT INTO receipts VALUES ('sandbox-0123456789ABCDEF0123456789ABCDEF', 1);",
                             error),
              nullptr)
        << error;
    start(1, path);
    logIn("ann");
    // The stored id differs from order_ in its capitals alone. SQLite compares text byte by byte
    // by default, so the primary key by itself would take this receipt as a new one.
    EXPECT_FALSE(buy("gold_499", receipt(order_, "gold_499")));

    // What a purchase asks, whatever the number of receipts.
    const auto plan =
        Database::open(path, "", error)
            ->query("EXPLAIN QUERY PLAN SELECT 1 FROM receipts WHERE lower(order_id) = lower(?)", {order_});
    // The last column of a plan row describes the step: SEARCH with an index, or SCAN for a walk
    // through the table. The index of the primary key holds order_id and not lower(order_id), so
    // it cannot serve this query; the server has to add a fitting index to a table that it did not
    // create.
    ASSERT_EQ(plan.size(), 1);
    EXPECT_TRUE(plan[0].back().text.starts_with("SEARCH receipts USING INDEX")) << plan[0].back().text;
}

TEST_F(AccountRequests, APurchaseBeyondThePlayersGoldSaysSo) {
    // Leaves exactly 23 gold, one less than item_times2 costs, whatever a new account starts with;
    // the grant may be negative.
    server_->grant("ann", {.gold = 23 - purse().gold});
    const Purse before = purse();
    for (const char* target :
         {"/buychip?userid=ann&productid=chip_10k", "/buyitem?userid=ann&itemid=item_times2"}) {
        const Json answer = get(target);
        EXPECT_FALSE(answer.isOk()) << target;
        EXPECT_EQ(answer["why"].number(), wire::kShortOfGold) << target;
    }
    EXPECT_EQ(purse(), before);
    // The cheaper item can still be bought, so the refusals above were about the price and not
    // about the account.
    EXPECT_TRUE(get("/buyitem?userid=ann&itemid=item_return75").isOk());
}

TEST_F(AccountRequests, TheFreeBoxGetsABrokePlayerBackInEveryHour) {
    // Takes the starting chips away, so the purse afterwards holds nothing but the reward and can
    // be compared with it directly.
    server_->grant("ann", {.chips = -kStartingChips});
    const Json box = get("/reqreward?userid=ann&type=2");
    EXPECT_EQ(box["type"].text(), "2");
    EXPECT_EQ(box["rewards"].items().at(0)["amount"].number(), purse().chips);
    EXPECT_GE(purse().chips, 1000);

    pass(59min);
    // 59 of the 60 minutes are over, which leaves 60 seconds. Logging in reports the time and must
    // not restart it.
    EXPECT_EQ(logIn("ann")["remaintime_freebox"].number(), 60);
    // A refusal says how long the box stays shut, so that the game can count it down again.
    const Json shut = get("/reqreward?userid=ann&type=2");
    EXPECT_FALSE(shut.isOk());
    EXPECT_EQ(shut["remaintime_freebox"].number(), 60);
    EXPECT_EQ(shut["remaintime_missionbox"].number(), 0);
    pass(1min);
    // The box opens at the full hour exactly, not just after it. The first reward is still in the
    // purse, so an empty purse is no condition.
    EXPECT_TRUE(get("/reqreward?userid=ann&type=2").isOk());
}

TEST_F(AccountRequests, TheMissionBoxTakesTenPointsAndFourHours) {
    const auto open = [this] { return get("/reqreward?userid=ann&type=3").isOk(); };
    // A new account has 10 points, so this leaves 9, one too few. The grant of 11 makes 20, and
    // opening the box takes 10 and leaves 10.
    server_->grant("ann", {.missionPoints = -1});
    EXPECT_FALSE(open());
    server_->grant("ann", {.missionPoints = 11});
    EXPECT_TRUE(open());
    EXPECT_EQ(purse().missionPoints, 10);
    EXPECT_EQ(logIn("ann")["remaintime_missionbox"].number(), 14400);
    // There are still 10 points, enough for another box, so it is the time alone that refuses:
    // 14400 seconds are the four hours.
    EXPECT_FALSE(open());
    pass(4h);
    EXPECT_TRUE(open());
}

TEST_F(AccountRequests, WhatIsStoredAtAnyMomentHasSettledChipsAndNoOpenStakes) {
    const test::TempDir folder;
    // The folder "new" does not exist yet, so the server has to create it along with the file.
    const auto database = folder.path() / "new" / kDatabaseFileName;
    start(1, database);
    // What a kill at this moment would leave behind, as the next server would read it.
    const auto stored = [&] {
        std::string error;
        const auto accounts = Accounts::open(
            database, [] { return std::int64_t{0}; }, error);
        return accounts->purseOf(accounts->find("ann").value().id);
    };

    Client ann(*this, "ann");
    ann.join(0);
    // Betting on the side that wins makes the settled purse larger than the starting one, so the
    // check further down can tell a stored result from an untouched account.
    ann.bet(winnerOf(ann.waitFor("startgame").json()), 5000);
    // The stake of 5000 is on the table, but the file still has the full purse. A server stopped
    // now would lose the hand and not the player's chips.
    EXPECT_EQ(stored().chips, kStartingChips);
    ann.waitFor("endbetting");
    const Purse settled = ann.purse();
    EXPECT_GT(settled.chips, kStartingChips);
    EXPECT_EQ(stored(), settled);

    ann.join(3);
    ann.heard.clear();
    ann.waitFor("startgame");
    ann.bet("p", 1000);
    ann.useItem("item_times2");
    ann.waitFor("endbetting");
    // The buy-in of 20,000 and the item have left the purse in memory, while the file keeps the
    // purse from before the tournament. The two agree again only after endtournament, so an
    // interrupted tournament costs neither chips nor item.
    EXPECT_EQ(ann.purse().chips, settled.chips - 20'000);
    EXPECT_EQ(ann.purse().doubleItems, 0);
    EXPECT_EQ(stored(), settled);
    ann.waitFor("endtournament");
    EXPECT_EQ(stored(), ann.purse());
}

TEST_F(AccountRequests, OnlyTheOwnerCanReadTheFilesWithTheUserIds) {
    namespace fs = std::filesystem;
    const test::TempDir folder;
    start(1, folder.path() / kDatabaseFileName);
    get("/login?userid=ann");
    // Without a file the loop below would check nothing and the test would pass.
    ASSERT_FALSE(fs::is_empty(folder.path()));
    // Goes through whatever lies in the folder while the server is running, so a journal file that
    // SQLite keeps beside the database must be closed to others as well.
    for (const auto& file : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST_F(AccountRequests, AFileThatIsNoDatabaseIsReported) {
    const test::TempDir folder;
    const auto database = folder.path() / kDatabaseFileName;
    // The stream is a temporary, so the text is written and the file closed before the server
    // opens it. The file must not be empty, since SQLite takes an empty file for a new database.
    std::ofstream(database) << std::string(2000, 'x');
    std::string error;
    EXPECT_EQ(GameServer::create({.database = database}, error), nullptr);
    // The message has to name the path, so that whoever starts the server can tell which file is
    // meant.
    EXPECT_NE(error.find(database.string()), std::string::npos);
}

}  // namespace
}  // namespace baccarat::server
