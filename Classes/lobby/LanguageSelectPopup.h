// Lets the player choose a language. A confirmed choice starts again from the login scene.
#pragma once

#include "core/Popup.h"

namespace baccarat {

class LanguageSelectPopup : public Popup {
public:
    static LanguageSelectPopup* show() { return open<LanguageSelectPopup>(); }

private:
    void init() override;
    void setupButtonLanguage();
};

}  // namespace baccarat
