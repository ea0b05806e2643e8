// One row of a leaderboard: a medal or a numbered badge, a nickname and the trophies.
#pragma once

#include <string>

#include "core/Ui.h"
#include "model/Amount.h"

namespace baccarat {

class LeaderBoardCell : public Node {
public:
    static LeaderBoardCell* create(int rank, const std::string& nickname, Amount trophy) {
        return make<LeaderBoardCell>(rank, nickname, trophy);
    }

    LeaderBoardCell(int rank, std::string nickname, Amount trophy)
        : rank_(rank), nickname_(std::move(nickname)), trophy_(trophy) {}

private:
    void init() override;
    void setupDetail();
    void setupRank();

    int rank_;
    std::string nickname_;
    Amount trophy_;
};

}  // namespace baccarat
