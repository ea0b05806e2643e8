/*
 * Keeps steps in a map sorted by due time and then by order of planning, and runs those that fall
 * due as the clock advances.
 */
#include "server/rooms/Timeline.h"

namespace baccarat::server {

Timeline::Ticket Timeline::after(Duration delay, std::function<void()> step) {
    return steps_.emplace(Ticket{now_ + delay, ++planned_}, std::move(step)).first->first;
}

void Timeline::advanceBy(Duration span) {
    const Duration end = now_ + span;
    while (!steps_.empty() && steps_.begin()->first.first <= end) {
        // Taken out before it runs, since a step may plan or cancel others, even within this same
        // advance.
        const auto due = steps_.extract(steps_.begin());
        now_ = due.key().first;
        due.mapped()();
    }
    now_ = end;
}

}  // namespace baccarat::server
