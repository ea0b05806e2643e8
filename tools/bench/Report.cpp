/*
 * Asks for one scenario after another and prints its figures as rows, with a verdict where there
 * is a target. `printReport` sets `judging` before the first row and fixes the order; the other
 * functions each print one or more headed sections. Figures are looked up by the names that the
 * scenarios give them, and a name that is not there throws instead of printing a zero.
 */
#include "tools/bench/Report.h"

#include <cstdio>
#include <optional>

#include <fmt/core.h>

#include "tools/bench/Scenarios.h"

namespace baccarat::bench {
namespace {

/// For what happens once in a process.
constexpr int kRuns = 3;

// `decimals` affects only what is printed, not the verdict.
struct Unit {
    std::string_view name;
    int decimals;
};

constexpr Unit kMilliseconds{"ms", 2};
constexpr Unit kMicroseconds{"us", 2};
constexpr Unit kNanoseconds{"ns", 1};
constexpr Unit kMegabytes{"MB", 0};
constexpr Unit kTimes{"x", 2};
constexpr Unit kCount{"", 0};

// Set once per report and read by `row`, which spares each section a parameter.
bool judging = true;

void heading(std::string_view title) {
    fmt::print("\n{}\n", title);
}

/// A row without a target explains the others.
void row(std::string_view what, double figure, Unit unit, std::optional<int> target = {}) {
    // The widths add up to the 72 columns of the header's first field: 2 + 58 + 9 + 1 + 2. The
    // target's 7 + 1 + 2 fill its second field of 10.
    fmt::print("  {:<58}{:>9.{}f} {:<2}", what, figure, unit.decimals, unit.name);
    if (target && judging) {
        // Compares the unrounded figure, so 1.004 ms against a target of 1 prints as 1.00 and is
        // still MISSED.
        fmt::print("{:>7} {:<2}  {}", *target, unit.name, figure <= *target ? "ok" : "MISSED");
    }
    fmt::print("\n");
    // Output to a pipe or a file is buffered, and the next scenario may take long.
    std::fflush(stdout);
}

void printBusyTable(const Figures& busy) {
    heading(fmt::format("Busy table: nine seats, 500 chips, the score board open, {} frames of dealing",
                        busy.at("frames")));
    row("update and draw lists, 99th percentile", busy.at("lists"), kMilliseconds, 1);
    row("update and draw lists, median", busy.at("median lists"), kMilliseconds);
    row("draw calls, at most", busy.at("draw calls"), kCount, 30);
    // A ratio depends less on the machine than a time does: a frame of 6 ms against quads of 4 ms
    // gives 1.50, within the target of 2.
    row("whole frame against the quads", busy.at("frame") / busy.at("quads"), kTimes, 2);
    row("whole frame, median", busy.at("frame"), kMilliseconds);
    row("five blended full-screen quads, median", busy.at("quads"), kMilliseconds);
    row("whole frame, longest", busy.at("longest frame"), kMilliseconds);
}

void printChipCounts(const Figures& figures) {
    heading("Frame cost by the number of chips");
    // The key has to match what the scenario writes, such as "frame 500" for 500 chips.
    const auto cost = [&](std::string_view part, int chips) {
        return figures.at(fmt::format("{} {}", part, chips));
    };
    for (const int chips : kChipCounts) {
        row(fmt::format("{} chips: whole frame", chips), cost("frame", chips), kMilliseconds);
        row(fmt::format("{} chips: update and draw lists", chips), cost("lists", chips), kMilliseconds);
    }
    // The difference removes what a frame costs without chips. From 3.0 ms at 100 chips to 3.5 ms
    // at 600 it is 1000 * 0.5 / 500 = 1 microsecond per chip.
    const auto perChip = [&](int from, int to) {
        return 1000 * (cost("frame", to) - cost("frame", from)) / (to - from);
    };
    // Compiles only while there are exactly three counts. The labels and both slopes follow them.
    const auto [few, some, many] = kChipCounts;
    row(fmt::format("each further chip from {} to {}", few, some), perChip(few, some), kMicroseconds);
    row(fmt::format("each further chip from {} to {}", some, many), perChip(some, many), kMicroseconds);
    // If cost grows with the square of the chips, a slope between two counts is proportional to
    // their sum, so this ratio becomes (some + many) / (few + some). The 5.5 in the label is that
    // value and has to change with the counts.
    row("the second against the first (linear 1, quadratic 5.5)", perChip(some, many) / perChip(few, some),
        kTimes, 2);
}

void printOpenings(const Measure& measure) {
    heading("From the tap to the first finished frame; the first time is in a fresh process");
    for (const Scenario& opening : openings()) {
        // One measurement gives both rows, so the first and the later time come from the same set
        // of processes.
        const Figures figures = measure(opening.name, kRuns);
        row(opening.name + ": first time", figures.at("first"), kMilliseconds, opening.firstTarget);
        row(opening.name + ": later", figures.at("later"), kMilliseconds, kReopeningTarget);
    }
}

void printLobby(const Measure& measure) {
    heading("Lobby");
    // Kept for two rows; asking twice would run the scenario again.
    const Figures roads = measure("roads", kRuns);
    row("a whole shoe on each of the 18 roads: first time", roads.at("first"), kMilliseconds, 4);
    row("a whole shoe on each of the 18 roads: later", roads.at("later"), kMilliseconds, 4);
    row("scrolling through 100 leaderboard rows, longest frame",
        measure("scrolling", kRuns).at("longest frame"), kMilliseconds, 50);
}

void printSound(const Figures& limiter, const Figures& first, const Figures& taps) {
    heading("Sound, on the audio thread");
    row("limiting a stereo frame of the mix, over the ceiling", limiter.at("loud"), kNanoseconds, 25);
    row("limiting a stereo frame of the mix, under it", limiter.at("quiet"), kNanoseconds, 25);
    // The number of sounds comes from the scenario, so the headings follow what was really played.
    heading(fmt::format("Sound, on the game's thread: each of {:.0f} sounds first asked for in a frame",
                        first.at("sounds")));
    row("frame, longest", first.at("longest frame"), kMilliseconds, 16);
    row("frame, median", first.at("frame"), kMilliseconds);
    heading(
        fmt::format("Sound: {:.0f} of a table's first sounds, one every 0.25 s, from the ask to the start",
                    taps.at("sounds")));
    row("the longest wait", taps.at("longest"), kMilliseconds, 30);
    row("the median wait", taps.at("median"), kMilliseconds);
    // Has no target, but belongs to the waits above: a dropped sound is in neither of them.
    row("dropped as too late", taps.at("dropped"), kCount);
}

void printNicknames(const Figures& nicknames) {
    heading("The server's check of a nickname");
    row("an ordinary name, median", nicknames.at("median"), kMicroseconds);
    // Figures hold only doubles, so the character comes as a number and is turned back for the
    // hexadecimal form: 65 prints as U+0041.
    row(fmt::format("twelve of one character, the worst of {:.0f}: U+{:04X}", nicknames.at("characters"),
                    static_cast<unsigned>(nicknames.at("worst character"))),
        nicknames.at("worst"), kMicroseconds);
    // Judged as a ratio, so a slower machine does not miss it merely by being slower.
    row("the worst against the median", nicknames.at("worst") / nicknames.at("median"), kTimes, 5);
}

void printLaunch(const Figures& launch) {
    heading("Launch of a fresh installation");
    // The scenario has already taken the context's time off, so the two rows add up to the whole
    // launch.
    row("process start to first frame, beyond the GL context", launch.at("launch"), kMilliseconds, 150);
    row("creating the GL context", launch.at("context"), kMilliseconds);
}

void printMemory(const Measure& measure, const Figures& busy) {
    heading("Resident memory beyond a bare GL context");
    // Taken off both judged rows, so that the GL driver's own memory is not charged to the game:
    // 180 MB over a bare 95 MB counts as 85.
    const double bare = measure("context", 1).at("memory");
    row("at the busy table", busy.at("memory") - bare, kMegabytes, 100);
    row("the same after a tournament and every popup", measure("tour", 1).at("memory") - bare, kMegabytes,
        100);
    row("the bare context, once it has drawn a quad", bare, kMegabytes);
}

}  // namespace

void printReport(const Measure& measure, bool quick) {
    // Has to come before the first row. A quick run prints its figures without target or verdict.
    judging = !quick;
    // Ends without a line break, because a heading begins with one.
    fmt::print("{:>72}{:>10}", "measured", "target");
    // Kept until the end, as the memory section needs it too and the scenario should run only
    // once.
    const Figures busy = measure("busy", 1);
    printBusyTable(busy);
    printChipCounts(measure("chips", 1));
    printOpenings(measure);
    printLobby(measure);
    printLaunch(measure("launch", kRuns));
    // C++ leaves the order of these three measurements open, so none may depend on another.
    printSound(measure("limiter", kRuns), measure("sounds", kRuns), measure("taps", 1));
    printNicknames(measure("nicknames", 1));
    printMemory(measure, busy);
}

}  // namespace baccarat::bench
