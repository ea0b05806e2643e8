// The player's profile: nickname, avatar, belongings and career, and the way to change the first two.
#pragma once

#include <string>

#include "core/Popup.h"
#include "engine/ui/EditBox.h"
#include "model/Records.h"

namespace baccarat {

class UserInfoPopup : public Popup {
public:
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
    void setupFooter();

    void updateThumbnail();
    void updateLabelGold();
    void showNickname(const std::string& nickname);

    void setEditing(bool editing);
    void editBoxEditingDidBegin();
    void editBoxEditingDidEnd();
    void requestNickname(const std::string& entered, const std::string& current);

    DataUser dataUser_;
    bool isEditable_;
    EditBox* editBoxNickname_ = nullptr;
    Sprite* spriteEditNickname_ = nullptr;
    Label* labelNickname_ = nullptr;
    Label* labelGold_ = nullptr;
    Button* btnBlockTouch_ = nullptr;
    Button* btnThumbnail_ = nullptr;
};

}  // namespace baccarat
