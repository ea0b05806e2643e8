/*
 * Starts a program with its input, output and errors joined to one end of a socket pair, and talks
 * to it through the other. `readMore` appends what arrives to `output_`, `waitFor` walks that text
 * line by line, and `finish` closes the input, drains the output and collects the exit status.
 * After that `id_` is 0, which tells the destructor that there is nothing left to stop.
 */
#include "tests/support/process/Process.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace baccarat::test {

using Clock = std::chrono::steady_clock;

Process::Process(std::vector<std::string> command) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    // Closing on exec keeps other programs from holding these ends open, which would hide the end
    // of the output; the copies that dup2 makes stay open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) std::abort();
    id_ = ::fork();
    if (id_ < 0) std::abort();
    if (id_ == 0) {
        // A test that crashes leaves nothing running.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(ends[1], stream);
        ::execvp(words[0], words.data());
        // Reached only when exec fails; the message goes down the channel, so the test finds it in
        // the output.
        std::perror(words[0]);
        ::_exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    channel_ = ends[0];
}

Process::~Process() {
    if (id_) stop(SIGTERM);
    ::close(channel_);
}

// MSG_NOSIGNAL makes a write to a program that has ended fail without raising SIGPIPE in the test.
void Process::writeLine(const std::string& line) {
    const std::string text = line + '\n';
    ::send(channel_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::waitFor(std::string_view part, std::chrono::milliseconds patience) {
    const Deadline deadline = Clock::now() + patience;
    do {
        // Lines that do not match are used up too, and an unfinished line waits for its newline.
        // With the lines "a" and "ready" and then a lone "x", a search for "ready" leaves
        // `unread_` at 8, on the x.
        for (std::size_t end = 0; (end = output_.find('\n', unread_)) != std::string::npos;) {
            std::string line = output_.substr(unread_, end - unread_);
            unread_ = end + 1;
            if (line.find(part) != std::string::npos) return line;
        }
    } while (readMore(deadline));
    return std::nullopt;
}

int Process::finish() {
    ::shutdown(channel_, SHUT_WR);
    const Deadline deadline = Clock::now() + kPatience;
    while (readMore(deadline)) continue;
    if (Clock::now() >= deadline) ::kill(id_, SIGKILL);

    int status = 0;
    ::waitpid(std::exchange(id_, 0), &status, 0);
    // Exit status 3 gives 3; death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int Process::stop(int signal) {
    if (id_) ::kill(id_, signal);
    return finish();
}

bool Process::readMore(Deadline deadline) {
    // Rounding up matters to `finish`: rounded down, the last fraction of a millisecond would end
    // the reading before the deadline, and a program that hangs would not be killed.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wanted{.fd = channel_, .events = POLLIN};
    if (left <= 0 || ::poll(&wanted, 1, static_cast<int>(left)) <= 0) return false;
    std::array<char, 16384> bytes{};
    const ssize_t count = ::read(channel_, bytes.data(), bytes.size());
    if (count > 0) output_.append(bytes.data(), static_cast<std::size_t>(count));
    return count > 0;
}

}  // namespace baccarat::test
