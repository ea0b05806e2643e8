// The player's profile: nickname, avatar, belongings and career, and the way to change the first two.
#pragma once

#include <string>
#include <string_view>

#include "core/Popup.h"
#include "engine/ui/EditBox.h"
#include "model/Records.h"

namespace baccarat {

// Keeps two sources apart: its own copy of a user, and the game's live record of the player. Check
// which one a label reads before changing its update.
class UserInfoPopup : public Popup {
public:
    // `editable` decides whether the name and avatar can be changed, and is settled for the
    // popup's whole life.
    static UserInfoPopup* showWithDataUser(const DataUser& user, bool editable) {
        return showCentred(make<UserInfoPopup>(user, editable));
    }

    UserInfoPopup(DataUser user, bool editable) : dataUser_(std::move(user)), isEditable_(editable) {}

private:
    void init() override;
    void onExit() override;
    void onClosePressed() override;

    void setupBg();
    void setupTitle();
    void setupMark();
    void setupNicknameEditBox();
    void setupNickname();
    void setupThumbnail();
    void setupButtonHistory();
    void setupLabelsUserStat();
    void setupLabelProperty();
    void setupLabelUserCode();
    void setupLabelAppVersion();

    void updateThumbnail();
    void updateLabelTrophy();
    void updateLabelItem2x();
    void updateLabelItem75();
    void updateLabelBalance();
    void updateLabelGold();
    void updateLabelNickname();
    void showNickname(const std::string& nickname);

    // Enables the touch blocker and hides the label and pencil, or the reverse; each start needs a
    // matching end, or the blocker stays on.
    void setEditing(bool editing);
    void editBoxEditingDidBegin();
    void editBoxTextChanged(const std::string& typed);
    void editBoxEditingDidEnd();

    /// Whether the text is empty or holds the one-byte `piece`.
    static bool getIsExtraStringOnEditBox(std::string_view typed, std::string_view piece);
    void requestNickname(const std::string& entered);

    // A copy, so later changes to the caller's record do not reach it; updateLabelNickname()
    // refreshes the nickname alone.
    DataUser dataUser_;
    bool isEditable_;
    EditBox* editBoxNickname_ = nullptr;
    Sprite* spriteEditNickname_ = nullptr;
    Label* labelNickname_ = nullptr;  ///< Hidden during editing, when it follows what is typed.
    Label* labelTrophy_ = nullptr;
    Label* labelItem2x_ = nullptr;
    Label* labelItem75_ = nullptr;
    Label* labelBalance_ = nullptr;
    Label* labelGold_ = nullptr;
    // Enabled during editing only.
    Button* btnBlockTouch_ = nullptr;
    Button* btnThumbnail_ = nullptr;
};

}  // namespace baccarat
