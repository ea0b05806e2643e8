/*
 * Pins the exact text that the number formatters and the URL coder produce, mostly through tables
 * of input and expected output. The chosen values sit where a format changes: at a new unit, at a
 * sign, or at a broken escape.
 */
#include <gtest/gtest.h>

#include "core/KvUtils.h"
#include "core/URLEncoding.h"

namespace baccarat {
namespace {

// Rounding up would show a player more than they own: 1,999 must read 1.9K and not 2.0K. A zero
// decimal is dropped, so 1,005 is 1K with one decimal but 1.005K in four digits. The five-digit
// form keeps plain digits up to 99,999. At kMaxAmount the unit form stays in M while the
// digit-limited forms move on to G.
TEST(KvUtils, AmountsAreTruncatedAndNeverRounded) {
    struct Case {
        Amount value;
        const char *grouped, *unit, *unitWithDecimal, *fourDigits, *fiveDigits;
    };
    const Case cases[] = {
        {-1500, "-1500", "-1500", "-1500", "-1500", "-1500"},
        {0, "0", "0", "0", "0", "0"},
        {999, "999", "999", "999", "999", "999"},
        {1000, "1,000", "1K", "1K", "1K", "1000"},
        {1005, "1,005", "1K", "1K", "1.005K", "1005"},
        {1999, "1,999", "1K", "1.9K", "1.999K", "1999"},
        {10'000, "10,000", "10K", "10K", "10K", "10000"},
        {99'999, "99,999", "99K", "99.9K", "99.99K", "99999"},
        {100'000, "100,000", "100K", "100K", "100K", "100K"},
        {1'050'000, "1,050,000", "1M", "1M", "1.05M", "1.05M"},
        {214'748'365, "214,748,365", "214M", "214.7M", "214.7M", "214.7M"},
        {kMaxAmount, "2,147,483,647", "2147M", "2147.4M", "2.147G", "2.147G"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KvUtils::toString1000Digit(c.value), c.grouped);
        EXPECT_EQ(KvUtils::toStringMKSUnit(c.value), c.unit);
        EXPECT_EQ(KvUtils::toStringMKSUnit(c.value, true), c.unitWithDecimal);
        EXPECT_EQ(KvUtils::toStringMax4Digit(c.value), c.fourDigits);
        EXPECT_EQ(KvUtils::toStringMax4Digit(c.value, true), c.fiveDigits);
    }
}

// The width is a minimum: 123 keeps its three digits.
TEST(KvUtils, ZerosFillInAfterTheSign) {
    EXPECT_EQ(KvUtils::toString2Digit(-5), "-05");
    EXPECT_EQ(KvUtils::toString2Digit(123), "123");
    EXPECT_EQ(KvUtils::toString3Digit(5), "005");
}

// Whether decimals appear depends on the hundredths before rounding, though the printed text is
// rounded. So 1.999 has 99 of them and reads "2.00", while 1.001 has none and reads "1".
TEST(KvUtils, APriceShowsHundredthsOnlyWhenItHasSome) {
    const std::pair<float, const char*> cases[] = {{0.99f, "0.99"}, {1.5f, "1.50"},   {48, "48"},
                                                   {1.001f, "1"},   {1.999f, "2.00"}, {2.005f, "2"},
                                                   {-1.5f, "-1.50"}};
    for (const auto& [price, shown] : cases) EXPECT_EQ(KvUtils::toStringFloat2Digit(price), shown);
}

TEST(URLEncoding, OnlyLettersAndDigitsPassAndEveryByteComesBack) {
    // The coder works on bytes, so é in UTF-8 becomes two escapes, and a space becomes %20 rather
    // than a plus sign.
    EXPECT_EQ(URLEncoding::UriEncode("a b-_.~+/=é9"), "a%20b%2D%5F%2E%7E%2B%2F%3D%C3%A99");
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(URLEncoding::UriDecode(URLEncoding::UriEncode(everyByte)), everyByte);
}

TEST(URLEncoding, WhatIsNoEscapeIsLeftAlone) {
    // In "%%41" the first percent sign stays and decoding resumes at the next character, which
    // gives "%A". A plus sign is not turned into a space.
    const std::pair<const char*, const char*> cases[] = {{"%4a", "J"},     {"%%41", "%A"}, {"%4", "%4"},
                                                         {"abc%", "abc%"}, {"%G1", "%G1"}, {"%4G", "%4G"},
                                                         {"a+b", "a+b"}};
    for (const auto& [encoded, decoded] : cases) EXPECT_EQ(URLEncoding::UriDecode(encoded), decoded);
}

}  // namespace
}  // namespace baccarat
