#include "model/SeatPlan.h"

#include "engine/base/Random.h"

namespace baccarat {

std::optional<int> SeatPlan::getSeatId() {
    for (int left = kSeats / 2 - 1, right = kSeats / 2; left >= 0; --left, ++right) {
        if (taken_[left] && taken_[right]) continue;
        const bool takesLeft = taken_[right] || (!taken_[left] && engine::random::next() % 2 == 0);
        const int seatId = takesLeft ? left : right;
        taken_.set(seatId);
        return seatId;
    }
    return std::nullopt;
}

void SeatPlan::clearSeatId(int seatId) {
    if (seatId >= 0 && seatId < kSeats) taken_.reset(seatId);
}

}  // namespace baccarat
