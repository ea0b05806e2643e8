// The game's one message box: a title, a text beside the dealer, an OK button and perhaps a close button.
#pragma once

#include <string>

#include "core/Listener.h"
#include "core/Popup.h"

namespace baccarat {

class CommonPopup : public Popup {
public:
    struct Message {
        std::string title;
        std::string text;
        std::string caption;  ///< Of the OK button; without one there is no such button.
        Listener<> onOk;

        /// A touch on the background acts as the close button if there is one, else as the OK button.
        bool hasCloseButton = false;
        Listener<> onClose;
        float fontSize = 24.5f;
        PopupSize size = PopupSize::Small;
        TellerType teller = TellerType::Dealer;
        Node* figure = nullptr;  ///< For `TellerType::Custom`.
        Vec2 figureOffset;
    };

    static CommonPopup* show(Message message) { return showCentred(make<CommonPopup>(std::move(message))); }

    explicit CommonPopup(Message message) : message_(std::move(message)) {}

private:
    void init() override;
    void setupBg();
    void setupTitle();
    void setupContents();
    void setupButtons();

    void onBackgroundPressed() override;
    void answerWith(Button* choice, Listener<> action);
    void answer(const Listener<>& action);

    Message message_;
};

}  // namespace baccarat
