// The table that the benchmark prints: each figure beside its target.
#pragma once

#include <functional>
#include <string>

#include "tools/bench/Measuring.h"

namespace baccarat::bench {

/// Gives the figures of the scenario of that name: each the median of `runs` processes.
using Measure = std::function<Figures(const std::string& scenario, int runs)>;

/// Prints each row as soon as it is measured; a quick run, which measures nothing well, judges no figure.
void printReport(const Measure& measure, bool quick);

}  // namespace baccarat::bench
