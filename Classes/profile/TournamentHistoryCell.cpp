/*
 * Draws one row of the history at fixed offsets from its centre, with the date turned into a rough
 * age. That age is counted up to the game's getLastLogInTime(), not to a clock read here.
 */
#include "profile/TournamentHistoryCell.h"

#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "model/Seconds.h"

namespace baccarat {
namespace {

constexpr std::uint64_t kMostDays = 30;

// A date at or after `now` gives an age of 0, and so the first text.
std::string ageText(std::int64_t date, std::int64_t now) {
    // Unsigned, since the distance between two dates need not fit in a date.
    const std::uint64_t age =
        date < now ? static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(date) : 0;
    // The limits are inclusive: exactly one day still reads "24 hours ago".
    if (age <= kSecondsPerHour) return "a few min ago";
    if (age <= kSecondsPerDay) return fmt::format("{} hours ago", age / kSecondsPerHour);
    // Divided before it is compared, so 30 days and 23 hours still reads "30 days ago".
    if (age / kSecondsPerDay <= kMostDays) return fmt::format("{} days ago", age / kSecondsPerDay);
    return "long time ago";
}

}  // namespace

void TournamentHistoryCell::init() {
    addBackground(*this, "ui/history/history_bg_small.png");
    setupDetail();
}

void TournamentHistoryCell::setupDetail() {
    const TextStyle style{.size = 23};
    add(sprite(fmt::format("ui/history/history_rank_{}.png", history_.rank)), centre() + Vec2{-247, 0});
    add(label("# " + KvUtils::toString(history_.channel), style), centre() + Vec2{-145, 0});
    add(anchored(kAnchorRight, label(KvUtils::toString(history_.trophy), style)), centre() + Vec2{-35, 0});
    add(anchored(kAnchorRight, label(KvUtils::toString(history_.prize), style)), centre() + Vec2{93, 0});
    add(label(ageText(history_.date, game().getLastLogInTime()), style), centre() + Vec2{200, 0});
}

}  // namespace baccarat
