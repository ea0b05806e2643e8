// The end of a tournament: the winner, and the local player's rank and gains, revealed step by step.
#pragma once

#include <vector>

#include "core/Ui.h"
#include "model/Records.h"

namespace baccarat {

class TournamentResultPopup : public Node {
public:
    /// The winner, if there is one, comes first in `results`. An overlay that is already there stays, and
    /// a second one queues no gains, since the first has.
    static TournamentResultPopup* show(std::vector<DataTournamentResult> results);
    static void removeSelf();

    TournamentResultPopup(std::vector<DataTournamentResult> results, bool queuesGains)
        : results_(std::move(results)), queuesGains_(queuesGains) {}

private:
    void init() override;
    void setupBg();
    void setupEffectShine();
    void setupWinnerLayer(const DataTournamentResult& first);
    void setupNoWinnerLayer();
    void setupSelfInfoLayer(const DataTournamentResult& own);
    void runEffectTotal();
    void revealWinner();
    void revealSelf();
    void revealGains();
    void runEffectPowder();

    /// Each is null when there is no such record.
    const DataTournamentResult* winner() const;
    const DataTournamentResult* ownResult() const;

    std::vector<DataTournamentResult> results_;
    bool queuesGains_;
    Sprite* winnerShine_ = nullptr;
    Sprite* turningShine_ = nullptr;
    Sprite* winnerBox_ = nullptr;
    Sprite* selfBox_ = nullptr;       ///< Null for a spectator.
    std::vector<Label*> gainLabels_;  ///< In the order in which they appear.
};

}  // namespace baccarat
