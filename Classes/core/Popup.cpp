#include "core/Popup.h"

#include "core/GameManager.h"

namespace baccarat {
namespace {

std::string frameImage(PopupSize size) {
    switch (size) {
        case PopupSize::Small: return "ui/popup/popup_bg_small.png";
        case PopupSize::Middle: return "ui/popup/popup_bg_middle.png";
        case PopupSize::Full: return "ui/popup/popup_bg_full.png";
    }
    return {};
}

}  // namespace

void Popup::removeSelf() {
    run(removal());
}

void Popup::setupBg(PopupSize size) {
    Button* frame = stillButton(frameImage(size));
    frame->onPress([] { log::debug("배경 터치"); });
    setSize(frame->size());
    add(stillButton(kDarkImage), centre())->onPress([this] { onBackgroundPressed(); });
    add(frame, centre());
}

void Popup::setupTitle(std::string_view key, float belowTop) {
    add(text(key, {.size = 45, .color = kTitleColor}), {width() / 2, height() - belowTop});
}

Button* Popup::setupButtonExit() {
    Button* close = add(stillButton("ui/popup/popup_btn_close.png"), {width() - 30, height() - 30});
    close->onPress(thenClick([this] { onClosePressed(); }));
    return close;
}

void Popup::onEnter() {
    game().addPopUp(this);
}

void Popup::onExit() {
    game().removePopUp(this);
}

}  // namespace baccarat
