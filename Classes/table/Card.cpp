/*
 * Keeps a card's id apart from the picture shown for it. A reset stores the id and may put the
 * back up; the opening methods later build the face from whatever id is stored by then.
 */
#include "table/Card.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/storage/Files.h"

namespace baccarat {
namespace {

constexpr char kBackImage[] = "ui/card/card_back.png";
constexpr char kFallbackFace[] = "ui/card/card_0_01.png";
constexpr float kFlipSeconds = 0.17f;

}  // namespace

void Card::init() {
    cardImage_ = addBackground(*this, kFallbackFace);
    setAnchor(kAnchorCentre);
    resetCardWithId(id_, true);
}

void Card::resetCardWithId(CardId id, bool showBack) {
    id_ = id;
    if (id == kNoCard) {
        // A later reset with a real id does not show the image again; setVisible(true) does.
        cardImage_->setVisible(false);
    } else if (showBack) {
        cardImage_->setImage(kBackImage);
        rotateToBack();
    }
}

int Card::getCardScore() const {
    return std::max(cardValue(id_), 0);
}

void Card::openCardWithRotation(bool immediate) {
    // An immediate opening runs the same steps with zero length; otherwise each half takes 0.085
    // seconds.
    const float half = immediate ? 0.f : kFlipSeconds / 2;
    // The face goes on while the card stands edge-on, so the swap is never seen.
    run(sequence(turnYTo(half, -90), call([this] { setVisibleCardImage(); }), turnYTo(half, 0)));
}

void Card::openCardImmediate() {
    rotateToFront();
    setVisibleCardImage();
}

void Card::setVisible(bool visible) {
    Node::setVisible(visible);
    cardImage_->setVisible(visible);
}

void Card::setVisibleCardImage() {
    // The rank is padded to two digits: suit 0 and rank 1 give card_0_01.png.
    const std::string face = fmt::format("ui/card/card_{}_{:02}.png", cardSuit(id_), cardRank(id_));
    cardImage_->setImage(Engine::get().files().exists(face) ? face : kFallbackFace);
}

}  // namespace baccarat
