// Who sits where, and what the server has to say about each seat.
#include <algorithm>

#include "core/GameManager.h"
#include "panels/EmoticonLayer.h"
#include "panels/UserLayer.h"
#include "table/GameScene.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

// The own layer is kept in userLayerSelf_ and not in userLayers_, so removeUser and clearUsers
// leave it on the table.
void GameScene::setupUserLayerSelf() {
    UserLayer* own = UserLayer::create(game().getDataUserSelf(), UserLayer::kSelfSeatId);
    userLayerSelf_ = bg_->add(anchored(kAnchorCentre, own), kOwnSeat, kFrontZ);
    userLayerSelf_->getBg()->onPress(thenClick(EmoticonLayer::show));
}

UserLayer* GameScene::findOtherUserLayer(const std::string& userId) const {
    const auto found = std::ranges::find_if(
        userLayers_, [&userId](const UserLayer* seat) { return seat->getDataUser().userId == userId; });
    return found == userLayers_.end() ? nullptr : *found;
}

/// Null for a spectator and for a player who has left.
UserLayer* GameScene::findUserLayer(const std::string& userId) const {
    // The local player's id never reaches the search among the others, so a caller gets the own
    // layer without knowing where it is kept.
    return game().isSelf(userId) ? userLayerSelf_ : findOtherUserLayer(userId);
}

/// The local player comes last, and so loses every tie for a mark.
std::vector<UserLayer*> GameScene::getUserLayersAll() const {
    std::vector<UserLayer*> seats = userLayers_;
    seats.push_back(userLayerSelf_);
    return seats;
}

void GameScene::addUser(const DataUser& user) {
    // An id that already has a layer, the own one included, is ignored, so a repeated join takes
    // no second seat.
    if (findUserLayer(user.userId) || !seatPlan_.isSeatEnable()) return;
    // The seat id both indexes kSeats and goes into the layer, from which removeUser reads it to
    // free the place.
    const int seatId = seatPlan_.getSeatId().value_or(0);
    UserLayer* seat = scaled(0.75f, anchored(kAnchorCentre, UserLayer::create(user, seatId)));
    userLayers_.push_back(bg_->add(seat, kSeats[seatId], kSeatZ));
}

void GameScene::removeUser(const std::string& userId) {
    UserLayer* seat = findOtherUserLayer(userId);
    if (!seat) return;
    // The place is freed and the pointer erased before the layer leaves the scene, so userLayers_
    // never lists a removed layer.
    seatPlan_.clearSeatId(seat->getSeatId());
    std::erase(userLayers_, seat);
    seat->removeFromParent();
}

void GameScene::clearUsers() {
    seatPlan_.resetSeatIds();
    for (UserLayer* seat : userLayers_) seat->removeFromParent();
    userLayers_.clear();
}

// Looks among the others only: the local player's id changes nothing here.
void GameScene::updateUserForForeground(const std::string& userId, const std::string& thumbnailId,
                                        Amount balance, const std::string& nickname) {
    if (UserLayer* seat = findOtherUserLayer(userId)) {
        seat->updateUserForForeground(thumbnailId, balance, nickname);
    }
}

void GameScene::updateUserBuyIn(const std::string& userId, Amount buyIn, bool boughtIn) {
    if (UserLayer* seat = findUserLayer(userId)) seat->updateUserBuyIn(buyIn, boughtIn);
    // The local balance follows the new buy-in whatever boughtIn says.
    if (game().isSelf(userId)) updateBalanceSelf(buyIn);
}

// An unknown id gives 0, just as a seat with nothing left does.
Amount GameScene::getUserBuyIn(const std::string& userId) const {
    const UserLayer* seat = findUserLayer(userId);
    return seat ? seat->getBuyIn() : 0;
}

BetSide GameScene::getBetSide(const std::string& userId) const {
    const UserLayer* seat = findUserLayer(userId);
    return seat ? seat->getBetSide() : BetSide::None;
}

void GameScene::clearUsersBetting() {
    for (UserLayer* seat : getUserLayersAll()) {
        seat->setBetAmount(0);
        seat->updateBetAmount(true);
    }
}

void GameScene::resetUserLayersAll(bool clearOnly) {
    for (UserLayer* seat : getUserLayersAll()) seat->resetStatus(clearOnly);
}

void GameScene::updateUserLayerMarkBigBetter() {
    const std::vector<UserLayer*> seats = getUserLayersAll();
    // The maximum is the first of equals: for bets of 500, 800 and 800 the second seat wins. The
    // list holds at least the own layer, so it is never empty, as max requires.
    const UserLayer* biggest = std::ranges::max(seats, {}, &UserLayer::getBetAmount);
    // Every seat is set, which takes the mark from its last holder. When nobody has bet, the first
    // seat counts as the biggest, and the test for more than 0 keeps its mark hidden.
    for (UserLayer* seat : seats) seat->setMarkBigBetterVisible(seat == biggest && seat->getBetAmount() > 0);
}

void GameScene::runEffectEmoticon(EmoChatType type, const std::string& userId, const std::string& chatId) {
    UserLayer* seat = findUserLayer(userId);
    if (!seat) return;
    switch (type) {
        case EmoChatType::Emoticon: return seat->runEffectEmoticon(chatId);
        case EmoChatType::Text: return seat->runEffectTextChat(chatId);
    }
    // Both known types return from the switch, so only another value gets here.
    log::assertFailed("Bad emochat id!!!");
}

}  // namespace baccarat
