// baccarat-bench: measures the real game and prints each figure beside its target.

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "tools/bench/Report.h"
#include "tools/bench/Scenarios.h"

namespace baccarat::bench {
namespace {

struct Arguments {
    std::string scenario;
    bool cpuTime = false;
    Conditions conditions;
};

std::vector<Scenario> scenarios() {
    std::vector<Scenario> all{
        {"busy", playBusyTable},      {"chips", playChipCounts},   {"roads", playRoads},
        {"scrolling", playScrolling}, {"launch", playLaunch},      {"context", playBareContext},
        {"limiter", playLimiter},     {"sounds", playFirstSounds}, {"taps", playFirstTaps},
        {"tour", playTour},           {"nicknames", playNicknames}};
    std::ranges::move(openings(), std::back_inserter(all));
    return all;
}

/// Prints a line for each figure.
void playHere(const Scenario& scenario, Conditions conditions) {
    engine::log::setLevel(engine::log::Level::Warning);
    // mkdtemp replaces the X's in place, so the path must lie in a writable buffer of its own.
    // Afterwards the same string names the folder that was made.
    std::string folder = std::filesystem::temp_directory_path() / "baccarat-bench-XXXXXX";
    require(mkdtemp(folder.data()) != nullptr, "a folder for the game's data");
    conditions.dataDir = folder;
    for (const auto& [name, figure] : scenario.play(conditions)) {
        // The parent process reads these lines back with std::quoted too, so a name that holds
        // spaces stays one word.
        std::cout << std::quoted(name) << ' ' << figure << '\n';
    }
    std::filesystem::remove_all(folder);
}

/// Runs this program with those arguments and returns what it prints.
std::string outputOfSelf(std::vector<std::string> words) {
    // These pointers lead into `words`, which must stay unchanged until execv. The closing null is
    // how execv finds the end.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    require(pipe(ends.data()) == 0, "a pipe");
    const pid_t child = fork();
    if (child == 0) {
        // From here the child's standard output is the pipe. execv returns only if it fails, and
        // _Exit then ends the copy without flushing the buffers it inherited from the parent.
        dup2(ends[1], STDOUT_FILENO);
        execv("/proc/self/exe", argv.data());
        std::_Exit(EXIT_FAILURE);
    }
    // The pipe reports its end only when every writing end is closed, so with this one open the
    // loop below would wait for ever.
    close(ends[1]);
    std::string output;
    // Read to the end before waiting: a child that had filled the pipe would block, and never
    // exit.
    for (char next = 0; read(ends[0], &next, 1) == 1;) output += next;
    close(ends[0]);
    int status = 0;
    // `child > 0` comes first because waitpid(-1) would wait for any child at all. A status of 0
    // is a normal exit with code 0, and the last word is the --scenario option, so the message
    // names what failed.
    require(child > 0 && waitpid(child, &status, 0) == child && status == 0, words.back() + " to succeed");
    return output;
}

// Gives each figure's median over the runs: if "first" comes out as 140, 190 and 150, it is 150.
Figures playInFreshProcesses(const std::vector<std::string>& commandLine, const Arguments& arguments,
                             const std::string& scenario, int runs) {
    std::map<std::string, std::vector<double>> samples;
    for (int left = arguments.conditions.quick ? 1 : runs; left > 0; --left) {
        std::vector<std::string> words = commandLine;
        // Taken anew for each run, just before the fork, so that the child can count its own
        // start. A new process's CPU time begins at 0, and the parent's would mean nothing there.
        words.push_back(fmt::format("--process-start={}", arguments.cpuTime ? 0 : now()));
        words.push_back("--scenario=" + scenario);
        std::istringstream lines(outputOfSelf(std::move(words)));
        std::string name;
        for (double figure = 0; lines >> std::quoted(name) >> figure;) samples[name].push_back(figure);
    }
    Figures figures;
    for (const auto& [name, values] : samples) figures[name] = median(values);
    return figures;
}

int run(int argc, char** argv) {
    const std::vector<Scenario> all = scenarios();
    std::vector<std::string> names;
    names.reserve(all.size());
    for (const Scenario& scenario : all) names.push_back(scenario.name);

    Arguments arguments;
    arguments.conditions.processStart = now();
    CLI::App command("Measures the game. A missed target is marked, but is no failure.", "baccarat-bench");
    command.add_flag("--quick", arguments.conditions.quick, "Only see that everything runs");
    command.add_flag("--cpu-time", arguments.cpuTime,
                     "Count the CPU time of all threads, for a machine that is not idle");
    command.add_option("--shot", arguments.conditions.shot, "Save a picture of the busy table")
        ->type_name("FILE");
    command
        .add_option("--scenario", arguments.scenario,
                    "Play just this one, in this process, as for a profiler")
        ->check(CLI::IsMember(names));
    // The empty group hides this option from the help, as it is meant for the child processes.
    command.add_option("--process-start", arguments.conditions.processStart)->group("");
    CLI11_PARSE(command, argc, argv);

    if (arguments.cpuTime) useCpuTime();
    // Without a scenario this process only reports. Its children get the same command line, flags
    // included, plus a --scenario that leads them to the other branch.
    if (arguments.scenario.empty()) {
        printReport(
            std::bind_front(playInFreshProcesses, std::vector<std::string>(argv, argv + argc), arguments),
            arguments.conditions.quick);
    } else {
        // The search cannot fail, since the option accepts only names taken from this list.
        playHere(*std::ranges::find(all, arguments.scenario, &Scenario::name), arguments.conditions);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace baccarat::bench

int main(int argc, char** argv) {
    return baccarat::bench::run(argc, argv);
}
