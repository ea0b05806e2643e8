// One past tournament: the rank, the channel, the trophies and the prize won, and how long ago it was.
#pragma once

#include "core/Ui.h"
#include "model/Records.h"

namespace baccarat {

class TournamentHistoryCell : public Node {
public:
    static TournamentHistoryCell* create(const DataTournamentHistory& history) {
        return make<TournamentHistoryCell>(history);
    }

    explicit TournamentHistoryCell(const DataTournamentHistory& history) : history_(history) {}

private:
    void init() override;
    void setupDetail();

    DataTournamentHistory history_;
};

}  // namespace baccarat
