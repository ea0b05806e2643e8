// The home screen: the player's counters, the six channels with their rooms, the reward boxes and the menus.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>

#include "core/Listener.h"
#include "core/Ui.h"
#include "core/Views.h"
#include "engine/ui/ScrollView.h"
#include "model/Channels.h"
#include "model/RoomId.h"

namespace baccarat {

class ChannelCell;
class RoomCell;
class TutorialLayer;

/// Its sources are split by concern: LobbyScene.cpp (entering, leaving and the menus), and
/// LobbySceneCounters, Channels and Boxes.
class LobbyScene : public Scene, public LobbyView {
public:
    static LobbyScene* create() { return make<LobbyScene>(); }

    void updateLabelUserStat() override;
    void updateLabelFreeBox() override;
    void updateLabelMissionBox() override;
    void updateRoomCells(const RoomsByChannel& rooms) override;
    void updateMarkBadgeInbox() override;
    void runEffectChangePropertyAmount(PropertyType type, Amount amount, bool isMax) override;
    Node* runEffectReward(RequestRewardType box, const std::vector<DataReward>& rewards) override;

private:
    struct RewardBox {
        std::string name;  ///< Within the names of its images and animations.
        Button* button = nullptr;
        Label* label = nullptr;
        Skeleton* animation = nullptr;  ///< Plays while the box can be opened.

        void showReady();
        void showWaiting(const std::string& caption);
    };

    // Entering, leaving and the menus.
    void init() override;
    void onEnter() override;
    void onExit() override;
    void setupBg();
    void setupButtonsUI();
    void showTutorialOnce();
    void onBackKey();

    /// Makes `target` click when pressed and act when released; `animation` sinks in under the finger.
    static void actOnRelease(Button* target, Listener<> action, Skeleton* animation = nullptr,
                             Listener<> onPressed = {});

    // The player's counters and avatar.
    void setupCounters();
    void setupMark();
    void setupLabels();
    void setupUserLayerSelf();
    void updateCounters();
    void updateLabelTrophy();
    void updateLabelItem2x();
    void updateLabelItem75();
    void updateLabelChip();
    void updateLabelGold();
    void updateLabelNickname();
    void updateButtonThumbnail();

    // The channel pages and the way to a table.
    void setupMarkCurrentChannel();
    void setupScrollView();
    void setupChannelList();
    void setupRoomButtons();
    void setupBtnToClassicChannel();
    void updateChannelCells();
    void updateMarkChannelCurrent(int page);
    void onScrollEvent(ScrollEvent event);
    void beginSwipe();
    void finishSwipe(float moved);
    void jumpToChannelCurrent();
    void moveToChannelSelected(int page);
    void turnToChannel(int page);
    static void saveChannulNumToUserDefault(int channel);
    void tryToEnterGame();

    /// An empty id asks for any room of the channel.
    void joinRoom(int channel, const std::string& roomId, Listener<bool> onAnswer);
    static void onJoinAnswer(bool seated, int channel);

    // The reward boxes.
    void setupRewardBoxes();
    RewardBox setupRewardBox(const std::string& name, Vec2 position);
    void onFreeBoxTapped();
    void onMissionBoxTapped();

    Label* labelTrophy_ = nullptr;
    Label* labelItem2x_ = nullptr;
    Label* labelItem75_ = nullptr;
    Label* labelChip_ = nullptr;
    Label* labelGold_ = nullptr;
    Label* labelNickname_ = nullptr;
    Button* btnThumbnail_ = nullptr;
    Sprite* markBadgeInbox_ = nullptr;

    ScrollView* scrollView_ = nullptr;
    std::array<ChannelCell*, kChannelCount> channelCells_{};
    std::array<std::array<RoomCell*, kRoomsPerChannel>, kChannelCount> roomCells_{};
    std::array<Sprite*, kChannelCount> markChannels_{};
    int channelCurrent_ = 0;  ///< The page that shows.
    float scrollStartX_ = 0;  ///< Where the pages stood when the swipe began.

    /// What the start button enters: the page that shows, when the player can afford it.
    const ChannelCell* channelCellSelected_ = nullptr;

    struct GainsRising {
        bool rising = false;  ///< A figure has just begun to float.
        std::deque<Amount> next;
    };
    std::map<PropertyType, GainsRising> gainsRising_;

    RewardBox freeBox_;
    RewardBox missionBox_;
    Sprite* spriteMissionPoint_ = nullptr;

    Handle<TutorialLayer> tutorialLayer_;
};

}  // namespace baccarat
