/*
 * Lists the notices and presents held by the game manager and lets presents be claimed at once. A
 * claim sends the request, drops the row together with its record, and plays a gift animation over
 * the scene. If the server refuses, the animation is removed, the messages are requested again and
 * the list is rebuilt. The order of messageCells_ is the order on screen from the top, and both
 * adding and removing rows depend on it.
 */
#include "lobby/MessagePopup.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "lobby/LobbyScene.h"
#include "lobby/PropertyArt.h"
#include "net/NetworkManager.h"

namespace baccarat {
namespace {

constexpr float kListMargin = 8;
constexpr float kListHeight = 665;
constexpr float kRowPitch = 114;

/// The share of the present's animation that its texts take to spring out, and again to go.
constexpr float kSpringShare = 5.f / 85;

constexpr char kPresentOverlay[] = "presentOverlay";

}  // namespace

void MessagePopup::init() {
    setupBg(PopupSize::Middle);
    setupTitle("desc_inbox_title");
    setupButtonExit();
    setupScrollView();
    setupMessageCells();
}

void MessagePopup::onExit() {
    // The inbox may close while another scene runs, and then there is no badge to update.
    if (auto* lobby = runningScene<LobbyScene>()) lobby->updateMarkBadgeInbox();
    Popup::onExit();
    // The gains float as the lobby shows again, and the counters that are full say so.
    game().runEffectChangePropertyAmountAll();
}

void MessagePopup::setupScrollView() {
    scrollView_ = make<ScrollView>(ScrollDirection::Vertical, Size{width() - 2 * kListMargin, kListHeight});
    scrollView_->setBounce(true);
    scrollView_->showScrollBar(kBlack, 10);
    add(scrollView_, {kListMargin, kListMargin});
}

void MessagePopup::setupMessageCells() {
    // This also rebuilds an open list, so the old rows leave the scene before the pointers to them
    // are dropped.
    for (MessageCell* cell : messageCells_) cell->removeFromParent();
    messageCells_.clear();
    for (Node* mark : emptyMarks_) mark->removeFromParent();
    emptyMarks_.clear();

    const auto& notices = game().getDataNotices();
    const auto& presents = game().getDataPresents();
    // Set before any row is added, because addMessageCell measures down from the inner height. Two
    // notices and three presents ask for 5 * 114 = 570.
    scrollView_->setInnerSize({scrollView_->width(), (notices.size() + presents.size()) * kRowPitch});
    for (const DataNotice& notice : notices) addMessageCell(notice);
    for (const DataPresent& present : presents) {
        // The present is captured by value: claim takes the record out of the game's data and
        // still reads the present for the animation.
        addMessageCell(present)->setPresentReceiveListner([this, present] { claim(present); });
    }

    if (!messageCells_.empty()) return;
    emptyMarks_ = {
        add(sprite("ui/inbox/inbox_no_message.png"), centre() + Vec2{10, 15}),
        add(text("desc_inbox_no_message", {.size = 40, .color = {61, 82, 106}}), centre() + Vec2{0, -63})};
}

MessageCell* MessagePopup::addMessageCell(MessageCell::Message message) {
    MessageCell* cell = anchored(kAnchorCentre, MessageCell::create(std::move(message)));
    // The size is read before the push, so it counts the rows above. In an inner area 570 high,
    // the first row's top is at 570 and the third's at 570 - 228 = 342.
    const float top = scrollView_->inner()->height() - kRowPitch * messageCells_.size();
    messageCells_.push_back(cell);
    return scrollView_->add(cell, {cell->width() / 2, top - cell->height() / 2});
}

void MessagePopup::claim(const DataPresent& present) {
    network().requestAcceptPresent(present, shownClaim(present));
    removeMessageCell(present.presentId);
    runEffectPresentReceive(present);
}

Provisional MessagePopup::shownClaim(const DataPresent& present) {
    // A handle and not a bare this, since the inbox may be closed before the refusal arrives.
    const auto takeBack = [inbox = Handle(this)] {
        removeFromScene(kPresentOverlay);
        // The server knows which presents wait, and the list shows them if it is still open.
        network().setMessagesListener([inbox] {
            network().setMessagesListener({});
            if (inbox && inbox->isRunning()) inbox->setupMessageCells();
        });
        // Sent only once the listener is in place to take the answer.
        network().requestMessages();
    };
    return {.takeBack = takeBack, .gains = {{present.type, present.amount}}, .screen = this};
}

void MessagePopup::removeMessageCell(int presentId) {
    const auto claimed = std::ranges::find_if(messageCells_, [presentId](const MessageCell* cell) {
        // Notices return null here, so the pointer is tested before the id is compared.
        return cell->getDataPresent() && cell->getDataPresent()->presentId == presentId;
    });
    // With no such row, the game's data stays untouched too.
    if (claimed == messageCells_.end()) return;
    game().removeDataPresent(presentId);
    (*claimed)->removeFromParent();
    // erase returns the row after the gap, and from there each row rises by one pitch. When the
    // second of three goes, the third moves up 114 and takes its place.
    for (auto below = messageCells_.erase(claimed); below != messageCells_.end(); ++below) {
        (*below)->setPosition((*below)->position() + Vec2{0, kRowPitch});
    }
}

void MessagePopup::runEffectPresentReceive(const DataPresent& present) {
    const PropertyArt* art = artOf(present.type);
    // By this point claim has sent the request and removed the row, so an unknown type costs only
    // the animation.
    if (!art) return log::assertFailed("Bad property type!!!");

    // It belongs to the scene and times itself, so it plays to its end if the back key closes the inbox.
    Button* overlay = stillButton(kDarkImage);
    // The name is what lets a refused claim find this overlay and remove it.
    showOnTop(overlay, kScreenCentre, kPresentOverlay);
    const Vec2 middle = overlay->centre();
    const Skeleton* gift = overlay->add(skeleton("animation_present", art->presentAnimation), middle);
    const float seconds = gift->duration(art->presentAnimation);
    // The overlay removes itself, and its words with it, when the animation's length has passed.
    overlay->run(sequence(delay(seconds), removal()));

    const auto springOut = [&](const std::string& content, float fromY, float toY) {
        // The two springs and the pause between them add up to the whole animation. For 1.7
        // seconds, a spring takes 0.1 and the pause 1.5.
        const float spring = seconds * kSpringShare;
        Label* words = label(content, {.size = 38, .color = {255, 255, 0}, .outline = {kBlack, 3}});
        overlay->add(scaled(0, words), middle + Vec2{0, fromY});
        words->run(sequence(scaleTo(spring, 1), delay(seconds - 2 * spring), scaleTo(spring, 0)));
        // Runs alongside the scaling above, so the words travel while they grow.
        words->run(moveTo(spring, middle + Vec2{0, toY}));
    };
    // The two texts start 20 apart around the middle and part to 110 above it and 90 below,
    // leaving the gift between them.
    springOut(desc("desc_gift_congratulation"), 10, 110);
    springOut(KvUtils::toString(present.amount), -10, -90);
}

}  // namespace baccarat
