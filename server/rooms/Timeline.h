// What is to happen and when. Steps run in the order of their times, so one long advance plays out exactly
// as many short ones do.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace baccarat::server {

using Duration = std::chrono::milliseconds;

class Timeline {
public:
    /// Names a step that has been planned.
    using Ticket = std::pair<Duration, std::uint64_t>;

    /// The time since the timeline was made; within a step, the time for which it was planned.
    Duration now() const { return now_; }

    Ticket after(Duration delay, std::function<void()> step);

    /// Does nothing for a step that has run.
    void cancel(const Ticket& ticket) { steps_.erase(ticket); }

    void advanceBy(Duration span);

private:
    std::map<Ticket, std::function<void()>> steps_;
    Duration now_{};
    std::uint64_t planned_ = 0;
};

}  // namespace baccarat::server
