// The options: sound on or off, the language, help, and the privacy and terms documents.
#pragma once

#include "core/Popup.h"

namespace baccarat {

class OptionPopup : public Popup {
public:
    static OptionPopup* create() { return make<OptionPopup>(); }
    static OptionPopup* show() { return showCentred(create()); }

private:
    void init() override;
    void setupLabel();
    void setupButtonsMenu();

    void toggleSound();
    void updateSoundButton();

    Button* btnSound_ = nullptr;
};

}  // namespace baccarat
