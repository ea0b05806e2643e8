/*
 * Converts hand results to and from two one-character codes. The fuller one packs winner and pairs
 * into a hex digit as winner * 4 + pairs; the score card's digit holds the winner alone.
 */
#include "model/HandResults.h"

#include <cctype>

#include "engine/base/Log.h"

namespace baccarat {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";
constexpr int kPlayerPair = 1;
constexpr int kBankerPair = 2;
constexpr int kPairStates = 4;

// The order is part of both codes, since these values are multiplied and used as indexes.
enum Winner { Player, Banker, Tie };

// A result with no flag set counts as a Player win.
Winner winnerOf(const DataResult& result) {
    if (result.tie) return Tie;
    return result.bankerWin ? Banker : Player;
}

DataResult resultOf(int winner, int pairs) {
    if (winner > Tie) engine::log::assertFailed("Bad result type!!!");
    return {.playerWin = winner == Player,
            .bankerWin = winner == Banker,
            .tie = winner == Tie,
            .playerPair = (pairs & kPlayerPair) != 0,
            .bankerPair = (pairs & kBankerPair) != 0};
}

DataResult decode(char digit) {
    // The cast matters because tolower() is undefined for negative char values.
    const auto place = kDigits.find(static_cast<char>(std::tolower(static_cast<unsigned char>(digit))));
    // An unknown character becomes 0, a Player win without pairs, so there is still one result per
    // character.
    const int value = place == std::string_view::npos ? 0 : static_cast<int>(place);
    // '6' gives 6 / 4 = 1, Banker, and 6 % 4 = 2, a Banker pair.
    return resultOf(value / kPairStates, value % kPairStates);
}

}  // namespace

std::vector<DataResult> getDataResultsVector(std::string_view digits) {
    std::vector<DataResult> results;
    results.reserve(digits.size());
    for (const char digit : digits) results.push_back(decode(digit));
    return results;
}

char encodeHandResult(const DataResult& result) {
    const int pairs = (result.playerPair ? kPlayerPair : 0) | (result.bankerPair ? kBankerPair : 0);
    // The largest code is 2 * 4 + 3 = 11, 'b', well inside kDigits.
    return kDigits[winnerOf(result) * kPairStates + pairs];
}

std::vector<DataResult> decodeScoreCard(std::string_view digits) {
    std::vector<DataResult> results;
    results.reserve(digits.size());
    for (const char digit : digits) {
        // Digits 3 to 9 are passed on and reported by resultOf(); non-digits count as 0.
        results.push_back(resultOf(digit >= '0' && digit <= '9' ? digit - '0' : 0, 0));
    }
    return results;
}

char encodeScoreCardDigit(const DataResult& result) {
    return kDigits[winnerOf(result)];
}

}  // namespace baccarat
