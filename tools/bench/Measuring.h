// The benchmark's clock, its other gauges, and the arithmetic on what they read.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace baccarat::bench {

/// What a scenario has measured, by name. Times are in milliseconds.
using Figures = std::map<std::string, double>;

/// From here on the clock counts the CPU time of all threads, which other programs hardly disturb.
void useCpuTime();

/// Milliseconds: since this process began if the clock counts CPU time, else since a moment that all
/// processes share.
double now();

double timeOf(const std::function<void()>& work);

/// For work that can be repeated as it is: Google Benchmark's mean over at least `seconds`.
double meanTimeOf(const std::function<void()>& work, double seconds);

double residentMegabytes();

/// The smallest sample that `percent` of the samples do not exceed.
double percentile(std::vector<double> samples, int percent);
double median(std::vector<double> samples);

/// Ends the process with a failure: a figure taken of the wrong thing is worse than none.
[[noreturn]] void fail(std::string_view expected);
void require(bool holds, std::string_view what);

}  // namespace baccarat::bench
