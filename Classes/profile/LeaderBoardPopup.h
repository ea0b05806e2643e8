// The rankings of this season and the last, with the player's own place below them.
#pragma once

#include <string_view>

#include "core/Popup.h"
#include "engine/ui/ScrollView.h"

namespace baccarat {

/// It opens on the current season, which must be stored already, and asks for the last one itself.
class LeaderBoardPopup : public Popup {
public:
    static LeaderBoardPopup* create() { return make<LeaderBoardPopup>(); }
    static LeaderBoardPopup* show() { return showCentred(create()); }

private:
    struct Tab {
        Button* button = nullptr;
        Label* caption = nullptr;

        void setSelected(bool selected) const;
    };

    void init() override;
    void onExit() override;

    void setupButtonUI();
    Tab addTab(std::string_view key, float x, float captionRise);
    void setupBgRemainder();
    void setupMark();
    void setupLabelRemainTime();
    void setupScrollView();
    void setupRankSelf();

    void selectTab(LeaderBoardType season);
    void showSeason(LeaderBoardType season);
    void updateLabelRemainTime(LeaderBoardType season);
    void updateDataLeaderBoardUsers(LeaderBoardType season);
    void updateRankSelf(LeaderBoardType season);

    Tab currentTab_;
    Tab lastTab_;
    ScrollView* scrollView_ = nullptr;
    Label* labelRemainTime_ = nullptr;
    Label* labelRankSelf_ = nullptr;
    Label* labelTrophySelf_ = nullptr;
};

}  // namespace baccarat
