/*
 * Runs the state of one seat: chips, bet, chosen side and whether the player is out, and redraws
 * the seat whenever one of them changes. A bet or payout goes through updateUserBuyIn to
 * updateLabelBuyIn, which decides between the number of chips and the all-in or busted mark. The
 * name box shares one spot between nickname and bet, and updateBetAmount chooses which is seen. At
 * the end of a round resetStatus stops the animations, clears the bet and may bust a tournament
 * player, after which frame and face no longer follow bets.
 */
#include "panels/UserLayer.h"

#include <array>
#include <optional>

#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "engine/base/Utf8.h"
#include "panels/CommonTournamentWaitSelf.h"

namespace baccarat {
namespace {

constexpr float kNicknameWidth = 100;

/// Inside the wide name box. The player's own nickname is never cut, so a longer one shrinks to it.
constexpr float kOwnNicknameRoom = 146;

/// More than fit a seat in any script, so a nickname is never read past this.
constexpr std::size_t kNicknameCharacters = 40;

std::string seatImage(std::string_view name) {
    return fmt::format("ui/user/user_{}.png", name);
}

std::string frameImage(BetSide side) {
    switch (side) {
        case BetSide::None: return seatImage("bg_green");
        case BetSide::Player: return seatImage("bg_blue");
        case BetSide::Banker: return seatImage("bg_red");
    }
    log::assertFailed("Bad bet side!!!");
    return {};
}

/// Nothing for the local player, whose seat holds still.
std::optional<MoveType> moveTypeOf(int seatId) {
    using enum MoveType;
    // Indexed by seat number: 0 to 2 lean in from the left, 3 and 4 from the top, 5 to 7 from the
    // right. The local seat is -1, so the range check must come before the cast to an unsigned
    // index.
    constexpr std::array kBySeat{FromLeft, FromLeft,  FromLeft,  FromTop,
                                 FromTop,  FromRight, FromRight, FromRight};
    if (seatId < 0 || seatId >= std::ssize(kBySeat)) return std::nullopt;
    return kBySeat[static_cast<std::size_t>(seatId)];
}

// A classic player sits down with the whole balance, while a tournament player has no chips until
// a later call hands some out.
Amount startingBuyIn(const DataUser& user) {
    switch (game().getGameTypeCurrent()) {
        case GameType::Classic: return user.balance;
        case GameType::Tournament: return 0;
    }
    log::assertFailed("Bad gameType!!!");
    return 0;
}

}  // namespace

void UserLayer::init() {
    buyIn_ = startingBuyIn(dataUser_);
    // The background goes first because it gives the seat its size, from which centre() places the
    // rest, and because the face hangs on the frame made there.
    setupBg();
    setupThumbnail();
    setupNickname();
    setupLabelBetAmount();
    setupLabelBuyIn();
    setupMarkBigBetter();
    setupMarkAllIn();
    setupMarkTournamentGrade();
    // Writes to the name box and to both labels above it, so it has to follow their setup.
    updateBetAmount(true);
}

// Marks the player as not taking part, so addPayAmount ignores payouts until
// updateLabelBuyIn(true) is called. In a tournament it also puts up the waiting notice for the
// local player.
void UserLayer::onEnter() {
    updateLabelBuyIn(false);
}

void UserLayer::setupBg() {
    bg_ = button(seatImage("bg_basic"));
    setSize(bg_->size());
    add(bg_, centre());
    frame_ = add(sprite(frameImage(BetSide::None)), frameRest());
    nameBox_ = add(make<Sprite>(), {centre().x, 38});
}

void UserLayer::setupThumbnail() {
    face_ = frame_->add(sprite(avatarImage(dataUser_.thumbnailId)), frame_->centre() + Vec2{0, 16}, kFaceZ);
}

void UserLayer::setupNickname() {
    const TextStyle style{.font = Font::Regular, .size = isSelf() ? 14.f : 25.f, .color = kBlack};
    nicknameLabel_ = add(label("", style), {centre().x, 58});
    if (isSelf()) {
        nicknameLabel_->setText(std::string(utf8::prefix(dataUser_.nickname, kNicknameCharacters)));
        shrinkToWidth(*nicknameLabel_, kOwnNicknameRoom);
    } else {
        updateLabelNickname();
    }
}

void UserLayer::setupLabelBetAmount() {
    betLabel_ = add(label("", {.size = 25, .color = {70, 0, 170}}), {centre().x, 58});
}

void UserLayer::setupLabelBuyIn() {
    buyInLabel_ = add(label("", {.size = 30, .outline = {kBlack, 1}}), {centre().x, 26});
}

void UserLayer::setupMarkBigBetter() {
    bigBetterMark_ = add(hidden(sprite(localised(seatImage("icon_big_bet")))), {centre().x - 57, 71});
}

void UserLayer::setupMarkAllIn() {
    allInMark_ = add(hidden(sprite(localised(seatImage("all_in")))), {centre().x, 26});
}

void UserLayer::setupMarkTournamentGrade() {
    gradeMark_ = add(hidden(skeleton("animation_user_grade")), centre() + Vec2{45, 65}, kGradeZ);
}

bool UserLayer::isSelf() const {
    return game().isSelf(dataUser_.userId);
}

void UserLayer::updateLabelNickname() {
    const std::string& nickname = dataUser_.nickname;
    // Adds one character at a time and measures the label, since the width depends on the glyphs.
    // The character that crosses the limit is kept and the dots come on top, so a cut name ends up
    // somewhat wider than kNicknameWidth.
    for (std::size_t count = 0;; ++count) {
        const std::string shown(utf8::prefix(nickname, count));
        nicknameLabel_->setText(shown);
        if (nicknameLabel_->width() > kNicknameWidth || count == kNicknameCharacters) {
            return nicknameLabel_->setText(shown + "..");
        }
        // The text is a prefix of the nickname, so equal byte lengths mean that the whole name
        // fits.
        if (shown.size() == nickname.size()) return;
    }
}

void UserLayer::updateLabelBuyIn(bool isBuyIn) {
    dataUser_.boughtIn = isBuyIn;
    if (!isBuyIn && game().isTournament()) {
        buyInLabel_->setText(desc("desc_ingame_new"));
        if (isSelf()) CommonTournamentWaitSelf::show();
        return;
    }
    // No chips in hand but some on the table: 0 left with 500 bet is all-in, while 0 left with
    // nothing bet is not. Mark and number share a place, so showing one hides the other.
    const bool isAllIn = buyIn_ < 1 && betAmount_ > 0;
    const bool showMark = isAllIn || (isDie_ && game().isTournament());
    allInMark_->setImage(localised(seatImage(isDie_ ? "busted" : "all_in")));
    allInMark_->setVisible(showMark);
    buyInLabel_->setText(KvUtils::toStringMax4Digit(buyIn_));
    buyInLabel_->setVisible(!showMark);
    if (isSelf()) CommonTournamentWaitSelf::removeSelf();
}

void UserLayer::updateUserBuyIn(Amount buyIn, bool isBuyIn) {
    buyIn_ = buyIn;
    updateLabelBuyIn(isBuyIn);
}

void UserLayer::resetBuyIn() {
    updateUserBuyIn(game().getBuyInCurrent(), true);
}

void UserLayer::addBetAmount(BetSide side, Amount amount) {
    // A negative amount gets past this check, which is how chips are returned: with 700 held and
    // 300 bet, -300 leads to 1000 held and no bet.
    if (amount > buyIn_) return log::debug("밸런스 부족");
    // The bet must grow before the buy-in shrinks, because the label update inside updateUserBuyIn
    // reads both. The other way round, a first bet of everything would be seen with a bet of 0 and
    // get no all-in mark.
    betAmount_ = addAmounts(betAmount_, amount);
    updateUserBuyIn(subtractAmounts(buyIn_, amount), true);

    if (buyIn_ == 0) {
        runEffectAllIn();
    } else if (amount < 0) {
        // Chips given back end the all-in face and its pulsing.
        updateThumbnailByBuyIn();
    }

    // With nothing left on the table the frame turns neutral whatever side was passed. If a bet
    // remains, BetSide::None leaves the present colour alone.
    if (betAmount_ == 0) {
        updateBetSideMark(BetSide::None);
    } else if (side != BetSide::None) {
        updateBetSideMark(side);
    }
    updateBetAmount(betAmount_ == 0);
    if (const auto move = moveTypeOf(seatId_)) runEffectBet(*move);
}

void UserLayer::addPayAmount(Amount amount, bool withEffect) {
    if (!dataUser_.boughtIn) return;
    if (amount < 0) return log::debug("페이 지급 음수!!!");
    if (withEffect && amount > 0) runEffectWin();
    // A replayed hand's payout is already in the chips that the server has sent.
    if (!game().getIsForegroundProcessing()) updateUserBuyIn(addAmounts(buyIn_, amount), true);
}

void UserLayer::updateBetSideMark(BetSide side) {
    // Keeps the grey frame that bust() has set.
    if (isDie_) return;
    frame_->setImage(frameImage(side));
    betSide_ = side;
}

void UserLayer::updateBetAmount(bool showNickname) {
    nameBox_->setImage(seatImage(
        fmt::format("bg_box_{}_{}", isSelf() ? "wide" : "small", showNickname ? "white" : "yellow")));
    nicknameLabel_->setVisible(showNickname);
    betLabel_->setText(KvUtils::toStringMax4Digit(betAmount_));
    betLabel_->setVisible(!showNickname);
}

void UserLayer::resetStatus(bool clearOnly) {
    restFrame();
    restFace();
    // Has to come before bust(), whose grey frame would otherwise be the one to be replaced.
    updateBetSideMark(BetSide::None);
    setMarkBigBetterVisible(false);
    switch (game().getGameTypeCurrent()) {
        case GameType::Classic: updateLabelBuyIn(true); break;
        case GameType::Tournament:
            // A player who has not bought in yet also holds 0 chips, but is waiting and not
            // beaten.
            if (dataUser_.boughtIn && !clearOnly && buyIn_ < 1) bust();
            break;
        default: log::assertFailed("Bad game mode!!!");
    }
    betAmount_ = 0;
    updateBetAmount(true);
}

void UserLayer::bust() {
    // Set first, since updateLabelBuyIn picks the busted image by it. From here on
    // updateBetSideMark does nothing, so the grey frame is set directly.
    isDie_ = true;
    setFace(Face::Busted);
    clearMarkTournamentGrade();
    updateLabelBuyIn(true);
    frame_->setImage(seatImage("bg_grey"));
}

void UserLayer::updateThumbnailByBuyIn() {
    if (isDie_) return;
    // At a table buy-in of 1000, 2000 chips are rich and 1999 are not. The doubling is done in 64
    // bits.
    const bool isRich = buyIn_ >= 2 * std::int64_t{game().getBuyInCurrent()};
    setFace(isRich ? Face::Rich : Face::Calm);
}

void UserLayer::updateUserForForeground(const std::string& thumbnailId, Amount buyIn,
                                        const std::string& nickname) {
    // Stored before setFace, which builds the image path from this id.
    dataUser_.thumbnailId = thumbnailId;
    dataUser_.nickname = nickname;
    setFace(Face::Rich);
    updateUserBuyIn(buyIn, false);
    updateLabelNickname();
}

void UserLayer::restFrame() {
    frame_->stopAllActions();
    frame_->setPosition(frameRest());
    frame_->setScale(1);
    // Stopping the actions also drops the callback that would have cleared this flag. Left set, it
    // would make runEffectPayChip refuse every later bounce.
    isPayBouncing_ = false;
}

void UserLayer::restFace() {
    face_->stopAllActions();
    face_->setScale(1);
    face_->setRotation(0);
}

void UserLayer::setFace(const std::string& image) {
    // Without this a new picture would go on with the pulse, scale or tilt of the old one.
    restFace();
    face_->setImage(image);
}

void UserLayer::setFace(Face face) {
    setFace(avatarImage(dataUser_.thumbnailId, face));
}

}  // namespace baccarat
