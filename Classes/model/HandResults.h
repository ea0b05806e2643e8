// A shoe's results as text: one hexadecimal digit a hand, four times the winner plus the pairs.
#pragma once

#include <string_view>
#include <vector>

#include "model/Records.h"

namespace baccarat {

std::vector<DataResult> getDataResultsVector(std::string_view digits);
char encodeHandResult(const DataResult& result);

/// The room list's shorter form: one decimal digit a hand, the winner alone.
std::vector<DataResult> decodeScoreCard(std::string_view digits);
char encodeScoreCardDigit(const DataResult& result);

}  // namespace baccarat
