// Another program, running for as long as this exists, with its input and its output in the test's hands.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace baccarat::test {

class Process {
public:
    /// Only a program that hangs takes this long, however busy the machine is.
    static constexpr std::chrono::seconds kPatience{90};

    /// The first word is looked up on the PATH. To change the environment, begin with "env".
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void writeLine(const std::string& line);

    /// Reads on to the next line of standard output or error that holds `part`. Nothing when none comes.
    std::optional<std::string> waitFor(std::string_view part, std::chrono::milliseconds patience = kPatience);

    /// Ends the program's input and waits for it to end. Gives its exit status, or minus the signal that
    /// ended it.
    int finish();
    int stop(int signal);

    /// All that has been read so far.
    const std::string& output() const { return output_; }

private:
    using Deadline = std::chrono::steady_clock::time_point;

    /// False at the end of the output or of the time.
    bool readMore(Deadline deadline);

    pid_t id_ = 0;
    int channel_ = -1;
    std::string output_;
    std::size_t unread_ = 0;  ///< Where `waitFor` goes on.
};

}  // namespace baccarat::test
