// What the server's check of a nickname costs: for names as players write them, and for the dearest name
// of one character twelve times over.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <unicode/uchar.h>

#include "engine/base/Utf8.h"
#include "server/accounts/InputChecks.h"
#include "tools/bench/Scenarios.h"

namespace baccarat::bench {
namespace {

constexpr double kMicrosecondsPerMillisecond = 1e3;

/// Of the characters that cost most in one try, how many are timed again, each over a while.
constexpr std::size_t kRetried = 16;

/// As long a name as the server takes.
constexpr int kNameLength = 12;

std::string repeated(char32_t character) {
    std::string name;
    for (int place = 0; place < kNameLength; ++place) engine::utf8::append(name, character);
    return name;
}

/// Some of each kind that players write.
const std::vector<std::string>& ordinaryNames() {
    static const std::vector<std::string> names{
        "Guest4821",       "Ann",           "DragonSlayer", "[VIP]Ann", "xX_Bo_Xx",
        "Renée",           "Nguyễn",        "Łukasz",       "Müller",   "Ζωή",
        "Наташа",          "百家乐の達人",  "김민준",       "さくら",   "محمد",
        "نیک‌نام", "שלום",          "สมชาย",        "लक्ष्मी",    "❤️Lucky7",
        "Admiral",         "BigWinner2027",
    };
    return names;
}

double microsecondsOf(const std::string& name, double seconds) {
    return meanTimeOf([&] { benchmark::DoNotOptimize(server::isNickname(name)); }, seconds) *
           kMicrosecondsPerMillisecond;
}

}  // namespace

Figures playNicknames(const Conditions& conditions) {
    const double seconds = conditions.quick ? 0.001 : 0.05;
    // The first check builds the staff words.
    server::isNickname("Ann");

    std::vector<double> ordinary;
    for (const std::string& name : ordinaryNames()) ordinary.push_back(microsecondsOf(name, seconds));

    // Each assigned character once, at the best of two tries, so that a moment's hiccup is not taken for it.
    std::vector<std::pair<double, char32_t>> costs;
    const UChar32 step = conditions.quick ? 997 : 1;
    for (UChar32 point = 0; point <= UCHAR_MAX_VALUE; point += step) {
        if (U_IS_SURROGATE(point) || u_charType(point) == U_UNASSIGNED) continue;
        const std::string name = repeated(static_cast<char32_t>(point));
        const auto once = [&] { return timeOf([&] { benchmark::DoNotOptimize(server::isNickname(name)); }); };
        costs.emplace_back(std::min(once(), once()), static_cast<char32_t>(point));
    }
    const auto retried = std::min(kRetried, costs.size());
    std::ranges::partial_sort(costs, costs.begin() + static_cast<std::ptrdiff_t>(retried), std::greater());
    std::pair<double, char32_t> worst{0, 0};
    for (std::size_t place = 0; place < retried; ++place) {
        const char32_t character = costs[place].second;
        worst = std::max(worst, {microsecondsOf(repeated(character), seconds), character});
    }
    return {{"median", median(ordinary)},
            {"worst", worst.first},
            {"worst character", static_cast<double>(worst.second)},
            {"characters", static_cast<double>(costs.size())}};
}

}  // namespace baccarat::bench
