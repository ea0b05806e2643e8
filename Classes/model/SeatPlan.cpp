/*
 * Hands out seats in pairs from the middle, 3 and 4, then 2 and 5, 1 and 6, 0 and 7, and takes
 * them back.
 */
#include "model/SeatPlan.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace baccarat {

std::optional<int> SeatPlan::getSeatId() {
    for (int left = kSeats / 2 - 1, right = kSeats / 2; left >= 0; --left, ++right) {
        if (isSeated_[left] && isSeated_[right]) continue;
        // Draws at random only when both are free; with 4 taken, 3 is the choice.
        const bool takesLeft = isSeated_[right] || (!isSeated_[left] && engine::random::next() % 2 == 0);
        const int seatId = takesLeft ? left : right;
        isSeated_.set(seatId);
        return seatId;
    }
    engine::log::assertFailed("no more user seats!!!");
    return std::nullopt;
}

void SeatPlan::clearSeatId(int seatId) {
    if (seatId >= 0 && seatId < kSeats) isSeated_.reset(seatId);
}

}  // namespace baccarat
