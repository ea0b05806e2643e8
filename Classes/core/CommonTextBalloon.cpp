/*
 * Keeps a balloon under a fixed name in the running scene and remembers the node that opened it,
 * so that a second press on that node closes it. The name alone decides whether a balloon is open,
 * and the remembered node counts only while one is, so closing needs no reset of the handle.
 */
#include "core/CommonTextBalloon.h"

#include "core/KvUtils.h"
#include "core/Views.h"

namespace baccarat {
namespace {

constexpr char kName[] = "commonTextBalloon";

/// A handle, so that a later button at the same address is not taken for it.
Handle<Node>& selectedButton() {
    static Handle<Node> selected;
    return selected;
}

}  // namespace

void CommonTextBalloon::show(const std::string& message, BallonType type, Vec2 anchor, Vec2 position,
                             Node* opener) {
    selectedButton() = opener;
    Button* balloon = KvUtils::getBtnScale9(message, 18, type, "ui/common/", Font::Regular);
    showOnTop(scaled(0, anchored(anchor, balloon)), position, kName);
    balloon->run(scaleTo(0.3f, 1, Ease::BackOut));
    balloon->onRelease([] {
        closeTextBalloon();
        playClick();
    });
}

void CommonTextBalloon::toggle(const std::string& message, BallonType type, Vec2 anchor, Vec2 position,
                               Node* opener) {
    // Needs an opener that is not null: with no balloon open the getter gives null, which would
    // match and show nothing.
    if (getIsSelectedButtonNode() == opener) return closeTextBalloon();
    show(message, type, anchor, position, opener);
}

void CommonTextBalloon::closeTextBalloon() {
    removeFromScene(kName);
}

bool CommonTextBalloon::getIsExistTextBalloon() {
    return runningScene() && runningScene()->child(kName);
}

Node* CommonTextBalloon::getIsSelectedButtonNode() {
    return getIsExistTextBalloon() ? selectedButton().get() : nullptr;
}

}  // namespace baccarat
