// Which of the eight seats for other players are taken, and which one a newcomer gets.
#pragma once

#include <bitset>
#include <optional>

namespace baccarat {

class SeatPlan {
public:
    /// Numbered clockwise from the lower left, so 3 and 4 are at the top.
    static constexpr int kSeats = 8;

    /// Takes a seat, filling the table from the top outwards, either side at random. None when it is full.
    std::optional<int> getSeatId();

    bool isSeatEnable() const { return !isSeated_.all(); }
    void clearSeatId(int seatId);
    void resetSeatIds() { isSeated_.reset(); }
    int getSeatedNum() const { return static_cast<int>(isSeated_.count()); }

private:
    std::bitset<kSeats> isSeated_;
};

}  // namespace baccarat
