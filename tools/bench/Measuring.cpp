/*
 * Reads one process-wide clock, times work with it, and reduces samples to a single figure.
 * `useCpuTime` switches that clock for later readings, also for those inside meanTimeOf, so it
 * must not be called between the two readings of one measurement. A failed requirement leaves
 * through `fail`, without unwinding.
 */
#include "tools/bench/Measuring.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

namespace baccarat::bench {
namespace {

constexpr double kMillisecondsPerSecond = 1e3;
constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kMegabyte = 1 << 20;

clockid_t clockInUse = CLOCK_MONOTONIC;

struct MeanKeeper : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { mean = runs.front().GetAdjustedRealTime(); }

    double mean = 0;
};

}  // namespace

void useCpuTime() {
    clockInUse = CLOCK_PROCESS_CPUTIME_ID;
}

double now() {
    timespec time{};
    clock_gettime(clockInUse, &time);
    return static_cast<double>(time.tv_sec) * kMillisecondsPerSecond +
           static_cast<double>(time.tv_nsec) / kNanosecondsPerMillisecond;
}

double timeOf(const std::function<void()>& work) {
    const double start = now();
    work();
    return now() - start;
}

double meanTimeOf(const std::function<void()>& work, double seconds) {
    const auto repeat = [&work](benchmark::State& state) {
        while (state.KeepRunning()) state.SetIterationTime(timeOf(work) / kMillisecondsPerSecond);
    };
    // The times come from `timeOf`, so the mean follows the clock in use and not the library's
    // own. The unit set here makes the reported mean milliseconds.
    benchmark::RegisterBenchmark("work", repeat)
        ->UseManualTime()
        ->MinTime(seconds)
        ->Unit(benchmark::kMillisecond);
    MeanKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper, "all");
    // Otherwise the next call would run this work again beside its own.
    benchmark::ClearRegisteredBenchmarks();
    return keeper.mean;
}

double residentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    // The second number counts resident pages: 25600 pages of 4096 bytes are 100 MB.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double percentile(std::vector<double> samples, int percent) {
    require(!samples.empty(), "something to measure");
    // Rounds the rank up and counts it from zero: of 200 samples at 99 percent, (19800 - 1) / 100
    // = 197, the 198th smallest.
    const auto place = samples.begin() + (std::ssize(samples) * percent - 1) / 100;
    std::ranges::nth_element(samples, place);
    return *place;
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}

void fail(std::string_view expected) {
    fmt::print(stderr, "baccarat-bench: expected {}\n", expected);
    // No destructors or exit handlers run, so this may be called from a destructor too.
    std::_Exit(EXIT_FAILURE);
}

void require(bool holds, std::string_view what) {
    if (!holds) fail(what);
}

}  // namespace baccarat::bench
