/*
 * Shows one season's ranking at a time, drawn from the leaderboards that the game manager stores.
 * A press on a tab highlights it first; the current season is then drawn at once, while the last
 * one is requested and drawn when the network listener fires. Both ways end in showSeason, which
 * rebuilds the rows and the player's own place. The network manager has a single listener slot for
 * this, so it is emptied when the tab changes back and when the popup closes.
 */
#include "profile/LeaderBoardPopup.h"

#include "core/Avatar.h"
#include "core/CommonImages.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "model/Seconds.h"
#include "net/NetworkManager.h"
#include "profile/LeaderBoardCell.h"

namespace baccarat {
namespace {

constexpr char kTabOnImage[] = "ui/leaders/leaders_tab_season_on.png";
constexpr char kTabOffImage[] = "ui/leaders/leaders_tab_season_off.png";
constexpr char kRankIcon[] = "ui/leaders/leaders_icon_rank.png";
constexpr Color kUnselectedColor{179, 73, 58};
constexpr float kRowPitch = 71;

std::string remainingText(int seconds) {
    const int days = seconds / kSecondsPerDay;
    // Whole days are taken off first: 93600 seconds are 1 day and a rest of 7200, which gives 2
    // hours.
    const int hours = seconds % kSecondsPerDay / kSecondsPerHour;
    // Tested before the days, so that less than an hour never reads as "0 hours left".
    if (seconds < kSecondsPerHour) return "a few minutes left";
    if (days == 0) return fmt::format("{} hours left", hours);
    return fmt::format("{} days {} hours left", days, hours);
}

}  // namespace

void LeaderBoardPopup::Tab::setSelected(bool selected) const {
    // Const because only the nodes behind the pointers change, not the pointers themselves.
    button->setImage(selected ? kTabOnImage : kTabOffImage);
    caption->setColor(selected ? kWhite : kUnselectedColor);
}

void LeaderBoardPopup::init() {
    setupBg(PopupSize::Full);
    setupTitle("desc_leaders_title", 45);
    setupButtonUI();
    setupBgRemainder();
    setupMark();
    setupLabelRemainTime();
    setupScrollView();
    setupRankSelf();
    // Both calls come last, since they write to the tabs, the scroll view and the labels that the
    // steps above create.
    selectTab(LeaderBoardType::CurrentSeason);
    showSeason(LeaderBoardType::CurrentSeason);
}

void LeaderBoardPopup::onExit() {
    // The listener works on this popup, so it must not stay registered once the popup leaves the
    // screen.
    network().setLeaderBoardLastListener({});
    Popup::onExit();
}

void LeaderBoardPopup::setupButtonUI() {
    using enum LeaderBoardType;
    setupButtonExit();
    // This caption sits higher than that of the other tab, 25 against 15, to make room for the
    // remaining time below it.
    currentTab_ = addTab("desc_leaders_season", width() / 2 - 146, 25);
    currentTab_.button->onPress(thenClick([this] {
        selectTab(CurrentSeason);
        // An answer that is still on its way belongs to the other tab.
        network().setLeaderBoardLastListener({});
        showSeason(CurrentSeason);
    }));
    lastTab_ = addTab("desc_leaders_last_season", width() / 2 + 146, 15);
    lastTab_.button->onPress(thenClick([this] {
        selectTab(LastSeason);
        // Registered before the request goes out, so the answer finds it in place. Until then the
        // old rows stay visible under the newly highlighted tab.
        network().setLeaderBoardLastListener(whileRunning(this, [this] { showSeason(LastSeason); }));
        network().requestLeaderBoard(LastSeason);
    }));
}

LeaderBoardPopup::Tab LeaderBoardPopup::addTab(std::string_view key, float x, float captionRise) {
    Button* tab = add(stillButton(kTabOffImage), {x, height() - 188});
    return {tab, tab->add(text(key, {.size = 37}), tab->centre() + Vec2{0, captionRise})};
}

void LeaderBoardPopup::setupBgRemainder() {
    add(sprite("ui/leaders/leaders_bg_big.png"), centre() + Vec2{0, -81});
    add(sprite("ui/leaders/leaders_bg_my_info.png"), {width() / 2, 152});
}

void LeaderBoardPopup::setupMark() {
    add(sprite(localised(kRankIcon)), {width() / 2 - 77, 107});
    add(scaled(0.7f, sprite(kTrophyIcon)), {width() / 2 + 143, 107});

    const Vec2 columns{width() / 2, height() - 238};
    add(sprite(localised(kRankIcon)), columns + Vec2{-242, 0});
    add(sprite(localised("ui/leaders/leaders_icon_nick_name.png")), columns + Vec2{-66, 0});
    add(scaled(0.7f, sprite(kTrophyIcon)), columns + Vec2{175, 0});
}

void LeaderBoardPopup::setupLabelRemainTime() {
    labelRemainTime_ = add(label("", {.font = Font::Regular, .size = 20, .color = {255, 179, 164}}),
                           {width() / 2 - 144, height() - 194});
    // Worked out once as the popup opens; the text does not count down while it stays open.
    updateLabelRemainTime(LeaderBoardType::CurrentSeason);
}

void LeaderBoardPopup::setupScrollView() {
    // Only the visible window is fixed here. The length of the content depends on the number of
    // players and is set with each season.
    scrollView_ = add(make<ScrollView>(ScrollDirection::Vertical, Size{width() - 30, 600}), {15, 245});
    scrollView_->setBounce(true);
    scrollView_->showScrollBar(kBlack, 10);
}

void LeaderBoardPopup::setupRankSelf() {
    const DataUser& self = game().getDataUserSelf();
    add(scaled(0.95f, sprite(kAvatarPlate)), {width() / 2 - 206, 137});
    add(scaled(0.95f, sprite(avatarImage(self.thumbnailId))), {width() / 2 - 207, 154});
    add(anchored(kAnchorLeft, label(self.nickname, {.font = Font::Regular, .size = 30})),
        {width() / 2 - 102, 171});
    // Both labels start empty and are filled by updateRankSelf, as they depend on the season.
    labelRankSelf_ = add(anchored(kAnchorLeft, label("", {.size = 25})), {width() / 2 - 20, 107});
    labelTrophySelf_ = add(anchored(kAnchorLeft, label("", {.size = 25})), {width() / 2 + 176, 107});
}

void LeaderBoardPopup::selectTab(LeaderBoardType season) {
    // Both tabs are set on each call, so the one selected before is switched off without having to
    // be remembered.
    currentTab_.setSelected(season == LeaderBoardType::CurrentSeason);
    lastTab_.setSelected(season == LeaderBoardType::LastSeason);
}

// Reads only what is already stored, so the season's data must have arrived before this is called.
void LeaderBoardPopup::showSeason(LeaderBoardType season) {
    updateDataLeaderBoardUsers(season);
    updateRankSelf(season);
}

void LeaderBoardPopup::updateLabelRemainTime(LeaderBoardType season) {
    const bool isOver = season == LeaderBoardType::LastSeason;
    labelRemainTime_->setText(isOver ? "" : remainingText(game().getLeaderBoard(season).remainTime));
}

void LeaderBoardPopup::updateDataLeaderBoardUsers(LeaderBoardType season) {
    const std::vector<DataUser>& users = game().getLeaderBoard(season).users;
    // The rows of the season shown before have to go, or the new ones would lie on top of them.
    scrollView_->inner()->removeAllChildren();
    scrollView_->setInnerSize({width(), kRowPitch * static_cast<float>(users.size())});
    // Rows are placed by their middle, from the top down. With 10 players the content is asked to
    // be 710 high; at that height the first row lies at 674.5 and the second at 603.5. The height
    // is read back from the inner node, so the list hangs from its top whatever height that has.
    Vec2 position{10, scrollView_->inner()->height() - kRowPitch / 2};
    int rank = 0;
    for (const DataUser& user : users) {
        // The place is simply the position in the list, so the users must be stored best first,
        // and players with equal trophies still get different numbers.
        scrollView_->add(anchored(kAnchorLeft, LeaderBoardCell::create(++rank, user.nickname, user.trophy)),
                         position);
        position.y -= kRowPitch;
    }
}

void LeaderBoardPopup::updateRankSelf(LeaderBoardType season) {
    const int rank = game().getLeaderBoard(season).myRank;
    // A rank below 1 means that the player has no place in this season, and both labels then show
    // a dash.
    const bool ranked = rank >= 1;
    labelRankSelf_->setText(ranked ? KvUtils::toString(rank) : "-");
    labelTrophySelf_->setText(ranked ? KvUtils::toString1000Digit(game().getDataUserSelf().trophy) : "-");
}

}  // namespace baccarat
