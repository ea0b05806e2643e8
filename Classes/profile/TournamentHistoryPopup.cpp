/*
 * Builds a full-size popup from records that the game already holds: the player's avatar and name
 * on top, a line of column icons, and one TournamentHistoryCell for each row. It requests nothing
 * itself, so the history must be stored before the popup is made.
 */
#include "profile/TournamentHistoryPopup.h"

#include <algorithm>

#include "core/Avatar.h"
#include "core/CommonImages.h"
#include "core/GameManager.h"
#include "profile/TournamentHistoryCell.h"

namespace baccarat {
namespace {

constexpr std::size_t kMostRows = 8;
constexpr float kRowPitch = 75;

}  // namespace

void TournamentHistoryPopup::init() {
    setupBg();
    setupTitle("desc_profile_history");
    setupUserInfoSelf();
    setupMark();
    setupButtonExit();
    setupDataTournamentHistorys();
}

void TournamentHistoryPopup::setupBg() {
    Popup::setupBg(PopupSize::Full);
    add(sprite("ui/history/history_bg_big.png"), centre() + Vec2{0, -168});
}

void TournamentHistoryPopup::setupUserInfoSelf() {
    const DataUser& self = game().getDataUserSelf();
    add(sprite(kAvatarPlate), {width() / 2, height() - 243});
    add(sprite(avatarImage(self.thumbnailId)), {width() / 2, height() - 222});
    add(label(self.nickname, {.font = Font::Regular, .size = 25}), {width() / 2, height() - 323});
}

void TournamentHistoryPopup::setupMark() {
    // These offsets follow the columns of TournamentHistoryCell::setupDetail(), give or take a few
    // units; move both together.
    const Vec2 columns = centre() + Vec2{0, 141};
    add(sprite(localised("ui/history/history_icon_rank.png")), columns + Vec2{-244, 0});
    add(sprite(localised("ui/history/history_icon_channel.png")), columns + Vec2{-147, 0});
    add(scaled(0.7f, sprite(kTrophyIcon)), columns + Vec2{-50, 0});
    add(scaled(0.7f, sprite(kChipIcon)), columns + Vec2{54, 0});
    add(sprite("ui/common/common_icon_time.png"), columns + Vec2{205, 0});
}

void TournamentHistoryPopup::setupDataTournamentHistorys() {
    const auto& history = game().getDataTournamentHistorys();
    Vec2 position = centre() + Vec2{0, 70};
    // Takes the front of the list in its stored order, without sorting. Ten records give eight
    // rows, the last at 70 - 7 * 75 = -455 from the centre; an empty list gives none.
    for (std::size_t row = 0; row < std::min(history.size(), kMostRows); ++row) {
        add(anchored(kAnchorCentre, TournamentHistoryCell::create(history[row])), position);
        position.y -= kRowPitch;
    }
}

}  // namespace baccarat
