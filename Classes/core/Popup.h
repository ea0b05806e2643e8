// What every modal popup shares: the dim background, the frame, the title, the close button and the stack.
#pragma once

#include "core/Ui.h"
#include "model/Enums.h"

namespace baccarat {

class Popup : public Node {
public:
    /// The popup goes on the next frame, after the touch that asked for it.
    void removeSelf();

protected:
    static constexpr Color kTitleColor{164, 194, 222};

    /// Adds the dim background and the frame, and takes the frame's size.
    void setupBg(PopupSize size);

    /// Adds the text for `key` as the title.
    void setupTitle(std::string_view key, float belowTop = 48);

    Button* setupButtonExit();

    // Both close the popup unless overridden. The close button clicks afterwards; the background is silent.
    virtual void onBackgroundPressed() { removeSelf(); }
    virtual void onClosePressed() { removeSelf(); }

    void onEnter() override;
    void onExit() override;
};

}  // namespace baccarat
