/*
 * Shows a profile and lets its owner change the nickname and avatar. Most values come from
 * dataUser_, the copy handed over at creation, while gold, items and later changes of avatar are
 * read from the game's own record. A nickname edit runs from editBoxEditingDidBegin() through
 * editBoxTextChanged() to editBoxEditingDidEnd(), with labelNickname_ holding the typed text in
 * between; a name that passes the checks goes to requestNickname(). The listeners set at the end
 * of init() are cleared in onExit().
 */
#include "profile/UserInfoPopup.h"

#include <algorithm>
#include <array>

#include "core/Avatar.h"
#include "core/CommonImages.h"
#include "core/CommonTextBalloon.h"
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "engine/base/Utf8.h"
#include "model/Channels.h"
#include "net/NetworkManager.h"
#include "profile/ThumbnailEditPopup.h"
#include "profile/TournamentHistoryPopup.h"

namespace baccarat {
namespace {

constexpr TextStyle kNicknameStyle{.font = Font::Regular, .size = 25};
constexpr TextStyle kFooterStyle{.font = Font::Regular, .size = 25, .color = {28, 56, 86}};

/// Between the edit box's left edge and the pencil.
constexpr float kNicknameRoom = 260;

/// Whether the text holds a space of any width, or a line or paragraph separator: a Japanese input method
/// types U+3000. The edit box takes no controls.
bool holdsSpace(std::string_view text) {
    constexpr std::array<char32_t, 8> kLoneSpaces{U' ',      U'\u00A0', U'\u1680', U'\u2028',
                                                  U'\u2029', U'\u202F', U'\u205F', U'\u3000'};
    while (!text.empty()) {
        // takeFirst() also removes the character from the front of `text`, which is what ends the
        // loop.
        const char32_t character = engine::utf8::takeFirst(text);
        // The spaces from U+2000 to U+200A are consecutive, so a range covers them and the array
        // lists just the ones that stand alone.
        const bool typographic = character >= U'\u2000' && character <= U'\u200A';
        if (typographic || std::ranges::count(kLoneSpaces, character) > 0) return true;
    }
    return false;
}

std::string image(std::string_view name) {
    return fmt::format("ui/player_profile/player_profile_{}.png", name);
}

/// The highest channel whose mark the trophies reach; everyone has the first.
std::ptrdiff_t markedChannel(Amount trophy) {
    // upper_bound() counts the marks at or below the trophies, so the marks must be in ascending
    // order. Were they 10, 100 and 500, then 100 trophies would give 2 and 99 would give 1; 5
    // would give 0, which max() raises to 1.
    return std::max<std::ptrdiff_t>(1, std::ranges::upper_bound(kTrophyMarks, trophy) - kTrophyMarks.begin());
}

}  // namespace

void UserInfoPopup::init() {
    setupBg();
    setupTitle();
    setupMark();
    setupButtonExit()->setZoom(kSinkingZoom);
    setupNicknameEditBox();
    setupNickname();
    setupThumbnail();
    setupButtonHistory();
    setupLabelsUserStat();
    setupLabelProperty();
    setupLabelUserCode();
    setupLabelAppVersion();
    // Registered last, because both callbacks write to views that the setup calls above create.
    game().setModifyThumbnailListener_2(whileRunning(this, [this] { updateThumbnail(); }));
    game().setDataUserSelfUpdateListener(this, [this] { updateLabelGold(); });
}

void UserInfoPopup::onExit() {
    game().setDataUserSelfUpdateListener(this, {});
    game().setModifyThumbnailListener_2({});
    // A change of name or avatar fetches the record again; a late answer must not bring the popup back.
    network().setUserInfoListener({});
    Popup::onExit();
}

void UserInfoPopup::onClosePressed() {
    CommonTextBalloon::closeTextBalloon();
    removeSelf();
}

void UserInfoPopup::setupBg() {
    Popup::setupBg(PopupSize::Full);
    for (const int y : {112, 48}) {
        add(sprite(image("btn_resource_bg")), centre() + Vec2{-105, y});
        add(sprite(image("btn_item_bg")), centre() + Vec2{132, y});
    }
    add(sprite(image("trophy_bg")), centre() + Vec2{7, -34});
    add(sprite(image("stats_bg")), {width() / 2, 225});

    // Invisible and disabled at first; setEditing() enables it for as long as a name is being
    // typed.
    btnBlockTouch_ = add(stillButton(kDarkImage), centre(), kTopZ);
    btnBlockTouch_->setOpacity(0);
    btnBlockTouch_->setEnabled(false);
}

void UserInfoPopup::setupTitle() {
    Popup::setupTitle("desc_profile_title", 49);
    add(text("desc_profile_stats", {.size = 33, .color = {18, 27, 40}}), {width() / 2, 371});
}

void UserInfoPopup::setupMark() {
    add(sprite(kChipIcon), centre() + Vec2{-186, 118});
    add(sprite(kGoldIcon), centre() + Vec2{-188, 56});
    add(scaled(0.6f, sprite(kDoubleItemIcon)), centre() + Vec2{69, 126});
    add(scaled(0.6f, sprite(kInsuranceItemIcon)), centre() + Vec2{69, 54});
    add(sprite(kTrophyIcon), centre() + Vec2{-126, -36});
    const std::string mark = image(fmt::format("icon_channel_{}", markedChannel(dataUser_.trophy)));
    add(scaled(0.5f, sprite(mark)), centre() + Vec2{145, -33});
}

void UserInfoPopup::setupNicknameEditBox() {
    editBoxNickname_ = add(make<EditBox>(Size{336, 70}, "ui/join_table/join_table_item_bg.png",
                                         LabelStyle(kNicknameStyle), kLongestNickname),
                           {width() / 2 - 2, height() - 360});
    // The box and the pencil are built even when the profile cannot be edited, so their pointers
    // are valid either way; they are just disabled and hidden.
    editBoxNickname_->setEnabled(isEditable_);
    editBoxNickname_->setEvents({.began = [this] { editBoxEditingDidBegin(); },
                                 .changed = [this](const std::string& typed) { editBoxTextChanged(typed); },
                                 .ended = [this] { editBoxEditingDidEnd(); }});
    spriteEditNickname_ = add(sprite(image("btn_edit_name")), {width() / 2 + 137, height() - 361});
    spriteEditNickname_->setVisible(isEditable_);
}

void UserInfoPopup::setupNickname() {
    constexpr int kAboveEditBox = 100;
    // Drawn above the edit box, whose own text is emptied after each edit, so that this label is
    // what shows the name.
    labelNickname_ = add(label("", kNicknameStyle), {width() / 2 - 30, height() - 357}, kAboveEditBox);
    updateLabelNickname();
}

void UserInfoPopup::setupThumbnail() {
    add(sprite(kAvatarPlate), {width() / 2, height() - 244});
    btnThumbnail_ = add(stillButton(avatarImage(dataUser_.thumbnailId)), {width() / 2, height() - 223});
    Button* edit = add(stillButton(image("btn_edit_thumbnail")), {width() / 2 + 57, height() - 290});
    // Both buttons stay visible on a profile that cannot be edited, but get no handler.
    if (!isEditable_) return;

    btnThumbnail_->onPress(thenClick([this] {
        CommonTextBalloon::toggle(desc("desc_bubble_avatar"), BallonType::TopCentre, kAnchorTop,
                                  btnThumbnail_->position() + Vec2{10, -70}, btnThumbnail_);
    }));
    edit->onPress(thenClick([] {
        CommonTextBalloon::closeTextBalloon();
        ThumbnailEditPopup::show();
    }));
}

void UserInfoPopup::setupButtonHistory() {
    Button* history = add(stillButton(image("btn_history")), {width() / 2 + 194, 383});
    history->setTitle(desc("desc_profile_history"), TextStyle{.size = 25.5f, .color = {37, 37, 37}});
    history->onPress(thenClick([this] {
        CommonTextBalloon::closeTextBalloon();
        // Set before the request, so that the answer finds it; the history popup opens from this
        // listener, not from the press.
        network().setTournamentHistoryListener(TournamentHistoryPopup::show);
        network().requestTournamentHistory(dataUser_.userId);
    }));
}

void UserInfoPopup::setupLabelsUserStat() {
    const Vec2 foot{width() / 2, 0};
    const TextStyle caption{.size = 22, .color = {167, 194, 225}};
    add(text("desc_profile_max_trophy", caption), foot + Vec2{-186, 299});
    add(text("desc_profile_master", caption), foot + Vec2{0, 307});
    add(text("desc_profile_master", caption), foot + Vec2{192, 307});
    add(text("desc_profile_1st", caption), foot + Vec2{-186, 162});
    add(text("desc_profile_2nd", caption), foot + Vec2{0, 162});
    add(text("desc_profile_3rd", caption), foot + Vec2{188, 162});

    const TextStyle subCaption{.font = Font::Regular, .size = 17, .color = {86, 127, 174}};
    add(text("desc_profile_master_accumulate", subCaption), foot + Vec2{0, 286});
    add(text("desc_profile_master_last", subCaption), foot + Vec2{191, 286});

    const TextStyle value{.size = 32};
    add(label(KvUtils::toString1000Digit(dataUser_.maxTrophy), value), foot + Vec2{-183, 241});
    add(label(KvUtils::toString1000Digit(dataUser_.master), value), foot + Vec2{3, 241});
    add(label(KvUtils::toString1000Digit(dataUser_.lastMaster), value), foot + Vec2{192, 241});
    add(label(KvUtils::toStringMKSUnit(dataUser_.firstCount), value), foot + Vec2{-183, 103});
    add(label(KvUtils::toStringMKSUnit(dataUser_.secondCount), value), foot + Vec2{3, 103});
    add(label(KvUtils::toStringMKSUnit(dataUser_.thirdCount), value), foot + Vec2{192, 103});
}

void UserInfoPopup::setupLabelProperty() {
    // Anchored on the right, so that a longer number grows to the left and the columns stay
    // aligned.
    const auto addCount = [this](Vec2 offset) {
        return add(anchored(kAnchorRight, label("", {.size = 25})), centre() + offset);
    };
    labelTrophy_ = add(label("", {.size = 35, .color = {255, 255, 0}}), centre() + Vec2{27, -35});
    labelItem2x_ = addCount({220, 111});
    labelItem75_ = addCount({220, 47});
    labelBalance_ = addCount({-24, 112});
    labelGold_ = addCount({-24, 48});
    // The labels start empty, and each must exist before its update writes to it.
    updateLabelTrophy();
    updateLabelItem2x();
    updateLabelItem75();
    updateLabelBalance();
    updateLabelGold();
}

void UserInfoPopup::setupLabelUserCode() {
    add(anchored(kAnchorRight, label(dataUser_.userCode, kFooterStyle)), {width() - 20, 30});
}

void UserInfoPopup::setupLabelAppVersion() {
    add(anchored(kAnchorLeft, label("ver " + GameManager::getAppVersionString(), kFooterStyle)), {20, 30});
}

// Reads the game's record, since the avatar in dataUser_ stays the one that the popup opened with.
void UserInfoPopup::updateThumbnail() {
    btnThumbnail_->setImage(avatarImage(game().getDataUserSelf().thumbnailId));
}

void UserInfoPopup::updateLabelTrophy() {
    labelTrophy_->setText(KvUtils::toString1000Digit(dataUser_.trophy));
}

void UserInfoPopup::updateLabelItem2x() {
    labelItem2x_->setText(KvUtils::toStringCounter(game().getDataUserSelf().doubleItems));
}

void UserInfoPopup::updateLabelItem75() {
    labelItem75_->setText(KvUtils::toStringCounter(game().getDataUserSelf().insuranceItems));
}

void UserInfoPopup::updateLabelBalance() {
    labelBalance_->setText(KvUtils::toStringCounter(dataUser_.balance));
}

void UserInfoPopup::updateLabelGold() {
    labelGold_->setText(KvUtils::toStringCounter(game().getDataUserSelf().gold));
}

// Looks the name up again by user id, so a name changed since dataUser_ was copied is shown as it
// is now.
void UserInfoPopup::updateLabelNickname() {
    dataUser_.nickname = game().getDataUser(dataUser_.userId).nickname;
    showNickname(dataUser_.nickname);
}

void UserInfoPopup::showNickname(const std::string& nickname) {
    labelNickname_->setText(nickname);
    // After the text is set, since the width to fit depends on it.
    shrinkToWidth(*labelNickname_, kNicknameRoom);
}

void UserInfoPopup::setEditing(bool editing) {
    btnBlockTouch_->setEnabled(editing);
    spriteEditNickname_->setVisible(!editing);
    labelNickname_->setVisible(!editing);
}

void UserInfoPopup::editBoxEditingDidBegin() {
    CommonTextBalloon::closeTextBalloon();
    setEditing(true);
    // Emptied because the label now collects the typed text. If nothing is typed,
    // editBoxEditingDidEnd() reads an empty name rather than the old one.
    labelNickname_->setText("");
}

// The label is hidden at this point and serves as the store that editBoxEditingDidEnd() reads.
void UserInfoPopup::editBoxTextChanged(const std::string& typed) {
    labelNickname_->setText(typed);
}

void UserInfoPopup::editBoxEditingDidEnd() {
    // Copied before showNickname() below overwrites the label.
    const std::string entered = labelNickname_->text();
    const std::string current = game().getDataUserSelf().nickname;
    editBoxNickname_->setText("");
    setEditing(false);
    // The old name goes back before the checks, so that each early return leaves it on show.
    showNickname(current);

    if (entered.empty()) return CommonToast::showDesc("desc_toast_characters_only");
    // The first test finds the plain one-byte space; holdsSpace() also finds wide ones, such as
    // U+3000 between two Japanese words.
    if (getIsExtraStringOnEditBox(entered, " ") || holdsSpace(entered)) {
        return CommonToast::showDesc("desc_toast_blank");
    }
    // An unchanged name sends no request.
    if (entered != current) requestNickname(entered);
}

bool UserInfoPopup::getIsExtraStringOnEditBox(std::string_view typed, std::string_view piece) {
    // A longer `piece` is not searched for: with "ab" the result is true only for empty text.
    return typed.empty() || (piece.size() == 1 && typed.find(piece) != std::string_view::npos);
}

void UserInfoPopup::requestNickname(const std::string& entered) {
    // Shows the new name at once, without waiting for the answer.
    showNickname(entered);
    // Until the server takes it, the name that it holds is the record's.
    const auto showHeld = whileRunning(this, [this] { showNickname(game().getDataUserSelf().nickname); });
    // The callback reads the record when it runs instead of keeping today's name, so it restores
    // whatever name is held by then.
    network().requestModifyNickname(entered, {.takeBack = showHeld, .refusalToast = "desc_toast_bad_words"});
}

}  // namespace baccarat
