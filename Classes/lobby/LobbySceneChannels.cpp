// The middle of the lobby: paging through the channels, their rooms, and the way to a table.
#include <algorithm>
#include <cmath>

#include "core/CommonProgress.h"
#include "core/CommonTextBalloon.h"
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/SettingKeys.h"
#include "engine/scene/Stage.h"
#include "lobby/ChannelCell.h"
#include "lobby/LobbyScene.h"
#include "lobby/RoomCell.h"
#include "net/NetworkManager.h"
#include "sdk/Tapjoy.h"
#include "table/GameScene.h"

namespace baccarat {
namespace {

// The pager's inner area, its page centres and its scroll offsets all derive from this size. With
// a width of 640, kPageStep is 540.
constexpr Size kPagerSize{640, 704};

/// Less than the pager's width, so that the neighbouring pages peek in.
constexpr float kPageStep = kPagerSize.width - 100;

// The comparison with this is strict, so a drag of exactly 50 springs back to the page it came
// from.
constexpr float kSwipeThreshold = 50;
constexpr float kPageTurnSeconds = 0.1f;
constexpr float kDotPitch = 40;
constexpr float kRoomPitch = 187;

/// What the analytics call each channel.
constexpr std::array<const char*, kChannelCount> kTierNames{"",     "bronze",  "silver",
                                                            "gold", "diamond", "master"};

// In the inner area's coordinates, page 0 is centred at x 320 and page 2 at 320 + 2 * 540 = 1400.
Vec2 pageCentre(int page) {
    return kPagerSize.centre() + Vec2{kPageStep * page, 0};
}

/// Where the pager's inner area stands while a page shows.
Vec2 scrollOffset(int page) {
    // Negative because the inner area moves left to bring later pages into view: page 3 shows at
    // -1620.
    return {-kPageStep * page, 0};
}

// A saved number that fails isChannel is replaced by the setting's fallback, because the result is
// used as an index into the buy-ins and the page arrays.
int storedChannel() {
    const int channel = settings().get(setting::kChannelCurrent);
    return isChannel(channel) ? channel : setting::kChannelCurrent.fallback;
}

}  // namespace

void LobbyScene::setupMarkCurrentChannel() {
    // The offset of -100 is chosen for six dots: they stand at -100, -60, -20, 20, 60 and 100, and
    // another channel would put the row off centre.
    for (int page = 0; page < kChannelCount; ++page) {
        markChannels_[page] =
            add(sprite("ui/lobby/lobby_channel_page_dot.png"), centre() + Vec2{kDotPitch * page - 100, -317});
    }
}

void LobbyScene::setupScrollView() {
    scrollView_ = add(make<ScrollView>(ScrollDirection::Horizontal, kPagerSize), {0, 280});
    scrollView_->setBounce(true);
    // One full pager width plus a step for each further page, so that the last page can still fill
    // the view. Six channels give 640 + 5 * 540 = 3340.
    scrollView_->setInnerSize({kPagerSize.width + kPageStep * (kChannelCount - 1), kPagerSize.height});
    scrollView_->setListener([this](ScrollEvent event) { onScrollEvent(event); });
}

void LobbyScene::setupChannelList() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const Vec2 middle = pageCentre(channel);
        scrollView_->add(sprite("ui/lobby/lobby_bg_big_channel_ui.png"), middle);
        channelCells_[channel] =
            scrollView_->add(anchored(kAnchorCentre, ChannelCell::createWithLevel(channel)),
                             {middle.x, kPagerSize.height - 61});
    }
}

void LobbyScene::setupRoomButtons() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        Vec2 position = pageCentre(channel) + Vec2{0, 133};
        for (RoomCell*& cell : roomCells_[channel]) {
            // The cells start hidden until updateRoomCells has a room for them. Their y runs down
            // the page by kRoomPitch: 485, 298, 111.
            cell = scrollView_->add(hidden(RoomCell::createWithChannel(channel)), position);
            cell->setZoom(0);
            // cell is a reference into roomCells_, but the capture copies the pointer it refers
            // to, so each handler keeps its own cell after the loop moves on.
            cell->setTouchHandler([this, channel, cell](TouchPhase phase) {
                // A drag can begin on a room cell, and finishSwipe measures from the start
                // recorded here.
                if (phase == TouchPhase::Began) beginSwipe();
                if (phase != TouchPhase::Ended) return;
                CommonTextBalloon::closeTextBalloon();
                joinRoom(channel, cell->getRoomId(),
                         [channel](bool seated) { onJoinAnswer(seated, channel); });
            });
            position.y -= kRoomPitch;
        }
    }
}

void LobbyScene::setupBtnToClassicChannel() {
    Button* classic = add(stillButton("ui/lobby/lobby_btn_go_classic.png"), {130, 211});
    classic->add(skeleton("animation_go_classic", "run", Playback::Loop), classic->centre());
    classic->onPress([this] {
        // On the classic page already, a press makes no sound and saves nothing.
        if (channelCurrent_ == kClassicChannel) return;
        playEffect("swipe");
        turnToChannel(kClassicChannel);
        moveToChannelSelected(kClassicChannel);
    });
}

void LobbyScene::updateRoomCells(const RoomsByChannel& rooms) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // A channel that the map lacks counts as having no rooms, so its cells are all hidden.
        // Rooms beyond kRoomsPerChannel are ignored.
        const auto listed = rooms.find(channel);
        const std::size_t count = listed == rooms.end() ? 0 : listed->second.size();
        for (std::size_t slot = 0; slot < kRoomsPerChannel; ++slot) {
            RoomCell* cell = roomCells_[channel][slot];
            cell->setVisible(slot < count);
            // The check also guards the iterator: with a count of 0 it may be rooms.end(), which
            // must not be dereferenced.
            if (slot < count) cell->updateWithDataRoom(listed->second[slot]);
        }
    }
}

void LobbyScene::updateChannelCells() {
    // Read before turnToChannel, which overwrites the setting with the page it is given.
    const int stored = storedChannel();
    const Amount balance = game().getDataUserSelf().balance;
    // The loop steps down until the balance covers a buy-in, and stops at the classic channel
    // whatever that costs. If 4 and 3 are too dear and 2 is not, the page is 2.
    int page = stored;
    while (page != kClassicChannel && balance < kChannelBuyIns[page]) --page;

    // This sets both the selection, which may be cleared next, and channelCurrent_, which the jump
    // below reads.
    turnToChannel(page);
    // A player who wanted a tournament and can afford none is offered chips before a classic table.
    if (page == kClassicChannel && stored != kClassicChannel) channelCellSelected_ = nullptr;
    jumpToChannelCurrent();
    updateMarkChannelCurrent(page);
}

void LobbyScene::updateMarkChannelCurrent(int page) {
    lightPageDot(markChannels_, page);
}

void LobbyScene::onScrollEvent(ScrollEvent event) {
    const float x = scrollView_->inner()->position().x;
    if (event == ScrollEvent::TouchBegan) {
        beginSwipe();
    } else if (event == ScrollEvent::Released) {
        playEffect("swipe");
        // The whole way counts and not the last movement, since a hand often slips back as it lets go.
        finishSwipe(x - scrollStartX_);
    } else if (event == ScrollEvent::AutoScrollEnded) {
        // A long drag can pull past an end from another page; the bounce back then finishes the swipe.
        const float astray = x - scrollOffset(channelCurrent_).x;
        // With channelCurrent_ at 1 (offset -540) and the inner area at rest at 0, astray is 540.
        // That is positive, so finishSwipe turns back to page 0.
        if (std::abs(astray) > kSwipeThreshold) return finishSwipe(astray);
        // A smaller drift is removed by placing the page exactly.
        jumpToChannelCurrent();
    }
}

void LobbyScene::beginSwipe() {
    scrollStartX_ = scrollView_->inner()->position().x;
}

// Turns one page at most, however long the drag. A negative move shows the next page: -60 on page
// 2 leads to 3, while +60 on page 0 is clamped to 0.
void LobbyScene::finishSwipe(float moved) {
    if (std::abs(moved) > kSwipeThreshold) {
        turnToChannel(std::clamp(channelCurrent_ + (moved < 0 ? 1 : -1), 0, kChannelCount - 1));
    }
    // Runs after a short drag too, to bring the unchanged page back into place.
    moveToChannelSelected(channelCurrent_);
}

void LobbyScene::jumpToChannelCurrent() {
    // A scroll still under way would carry the inner area off the position set next.
    scrollView_->stopAutoScroll();
    scrollView_->inner()->setPosition(scrollOffset(channelCurrent_));
    beginSwipe();
}

// Only moves the view and lights the dot. turnToChannel has to come first, since the end of the
// scroll is checked against channelCurrent_.
void LobbyScene::moveToChannelSelected(int page) {
    scrollView_->scrollTo(scrollOffset(page), kPageTurnSeconds, Ease::Linear);
    updateMarkChannelCurrent(page);
}

// Changes the state and leaves the view alone. The channel cells must exist by now, because the
// buy-in is read from them. A null selection means that the balance is too low, and tryToEnterGame
// relies on that.
void LobbyScene::turnToChannel(int page) {
    channelCurrent_ = page;
    saveChannulNumToUserDefault(page);
    // The start button enters the channel that shows, as its room cells do.
    const bool affordable = game().getDataUserSelf().balance >= channelCells_[page]->getBuyIn();
    channelCellSelected_ = affordable ? channelCells_[page] : nullptr;
}

void LobbyScene::saveChannulNumToUserDefault(int channel) {
    settings().set(setting::kChannelCurrent, channel);
}

void LobbyScene::tryToEnterGame() {
    if (!channelCellSelected_) return game().showNotEnoughChipsPopup();
    const int asked = channelCellSelected_->getChannelNum();
    joinRoom(asked, "", [this, asked](bool seated) {
        // A new balance may have changed the selected channel, or cleared it, since the request.
        onJoinAnswer(seated, channelCellSelected_ ? channelCellSelected_->getChannelNum() : asked);
    });
}

void LobbyScene::joinRoom(int channel, const std::string& roomId, Listener<bool> onAnswer) {
    const Amount buyIn = channelCells_[channel]->getBuyIn();
    // Checked here as well, because room cells call this directly without looking at
    // channelCellSelected_.
    if (game().getDataUserSelf().balance < buyIn) return game().showNotEnoughChipsPopup();

    CommonProgress::start();
    game().setBuyInCurrent(buyIn);
    game().setChannelCurrent(channel);
    // Set before the request goes out, so that the answer finds it. The callback has to end in
    // onJoinAnswer, which stops the progress display started above.
    network().setJoinRoomCompleteListener(whileRunning(this, std::move(onAnswer)));
    network().requestJoinRoom(roomId);
}

void LobbyScene::onJoinAnswer(bool seated, int channel) {
    CommonProgress::stop();
    if (!seated) {
        network().emitRoomList(RoomListStat::Open);
        CommonToast::showDesc("desc_toast_not_enter");
        return;
    }
    // The channel joined may differ from the one that turnToChannel saved, since a room cell
    // passes its own channel.
    saveChannulNumToUserDefault(channel);
    Tapjoy::trackEvent("Game", "play", kTierNames[channel], "");
    Engine::get().stage().replaceScene(GameScene::create());
}

}  // namespace baccarat
