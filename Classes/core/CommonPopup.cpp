/*
 * Lays out a message box from one Message and leads each way of closing it to answer(), which
 * calls the chosen listener and then removes the popup. The background comes first, as it is given
 * the size, and the other parts are placed by the popup's width, height and centre. The Message is
 * kept because a touch on the background reads its listeners later.
 */
#include "core/CommonPopup.h"

namespace baccarat {
namespace {

Node* dealer() {
    Sprite* backdrop = sprite("ui/user/user_bg_dealer.png");
    backdrop->add(sprite("ui/common/common_dealer_not_enough_chips.png"), backdrop->centre() + Vec2{10, 22});
    return backdrop;
}

}  // namespace

void CommonPopup::init() {
    setupBg();
    setupTitle();
    setupContents();
    setupButtons();
}

void CommonPopup::setupBg() {
    // Relies on the sizes being declared in order from Small to Full.
    const bool known = message_.size >= PopupSize::Small && message_.size <= PopupSize::Full;
    if (!known) log::assertFailed("Bad Popup Size!!!");
    Popup::setupBg(message_.size);
}

void CommonPopup::setupTitle() {
    if (message_.title.empty()) return;
    add(label(message_.title, {.size = 39, .color = kTitleColor}), {width() / 2, height() - 48});
}

void CommonPopup::setupContents() {
    const auto addText = [this](Align align, Vec2 anchor, Vec2 position) {
        const TextStyle style{.size = message_.fontSize, .color = {161, 181, 197}, .align = align};
        add(anchored(anchor, label(message_.text, style)), position);
    };
    const auto addBesideFigure = [&](Node* figure, Vec2 offset) {
        // In a popup 400 high the figure's centre lies at (94, 186) before the offset. Without a
        // figure the text still keeps its place beside the gap.
        if (figure) add(anchored(kAnchorCentre, figure), Vec2{94, height() / 2 - 14} + offset);
        addText(Align::Left, kAnchorLeft, centre() + Vec2{-73, 6});
    };
    switch (message_.teller) {
        case TellerType::None: return addText(Align::Centre, kAnchorCentre, centre() + Vec2{0, 6});
        case TellerType::Dealer: return addBesideFigure(dealer(), {});
        case TellerType::Custom: return addBesideFigure(message_.figure, message_.figureOffset);
    }
    log::assertFailed("Bad teller type!!!");
    addText(Align::Left, kAnchorBottomLeft, {});
}

void CommonPopup::setupButtons() {
    if (message_.hasCloseButton) {
        Button* close = setupButtonExit();
        close->setZoom(Button::kUsualZoom);
        answerWith(close, message_.onClose);
    }
    if (message_.caption.empty()) return;
    Button* ok = add(button("ui/popup/popup_btn_ok.png"), {width() / 2, 60});
    ok->setTitle(message_.caption, TextStyle{.size = 39, .color = kButtonInk});
    answerWith(ok, message_.onOk);
}

void CommonPopup::answerWith(Button* choice, Listener<> action) {
    choice->onPress([this, action = std::move(action)] {
        playClick();
        answer(action);
    });
}

void CommonPopup::onBackgroundPressed() {
    // With neither button shown, a touch here still answers with onOk and closes the box.
    answer(message_.hasCloseButton ? message_.onClose : message_.onOk);
}

void CommonPopup::answer(const Listener<>& action) {
    // The listener belongs to the popup's message or to a button's handler, so it is called before
    // the removal can destroy its holder.
    notify(action);
    removeSelf();
}

}  // namespace baccarat
