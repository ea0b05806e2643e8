// The player's latest tournaments, as the last history answer stored them.
#pragma once

#include "core/Popup.h"

namespace baccarat {

class TournamentHistoryPopup : public Popup {
public:
    static TournamentHistoryPopup* create() { return make<TournamentHistoryPopup>(); }
    static TournamentHistoryPopup* show() { return showCentred(create()); }

private:
    void init() override;
    void setupBg();
    void setupUserInfoSelf();
    void setupMark();
    void setupDataTournamentHistorys();
};

}  // namespace baccarat
