// Lets the player choose a language. A confirmed choice starts again from the login scene.
#pragma once

#include "core/Popup.h"

namespace baccarat {

class LanguageSelectPopup : public Popup {
public:
    static LanguageSelectPopup* create() { return make<LanguageSelectPopup>(); }
    static LanguageSelectPopup* show() { return showCentred(create()); }

private:
    void init() override;
    void setupButtonLanguage();
};

}  // namespace baccarat
