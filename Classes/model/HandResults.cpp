#include "model/HandResults.h"

#include <charconv>

#include "engine/base/Log.h"

namespace baccarat {
namespace {

constexpr int kPlayerPair = 1;
constexpr int kBankerPair = 2;
constexpr int kPairStates = 4;

DataResult decode(char digit) {
    int value = 0;
    std::from_chars(&digit, &digit + 1, value, 16);
    const int winner = value / kPairStates;
    if (winner > 2) engine::log::assertFailed("Bad result type!!!");
    return {.playerWin = winner == 0,
            .bankerWin = winner == 1,
            .tie = winner == 2,
            .playerPair = (value & kPlayerPair) != 0,
            .bankerPair = (value & kBankerPair) != 0};
}

}  // namespace

std::vector<DataResult> decodeHandResults(std::string_view digits) {
    std::vector<DataResult> results;
    results.reserve(digits.size());
    for (const char digit : digits) results.push_back(decode(digit));
    return results;
}

char encodeHandResult(const DataResult& result) {
    const int winner = result.tie ? 2 : static_cast<int>(result.bankerWin);
    const int pairs = (result.playerPair ? kPlayerPair : 0) | (result.bankerPair ? kBankerPair : 0);
    return "0123456789ab"[winner * kPairStates + pairs];
}

}  // namespace baccarat
