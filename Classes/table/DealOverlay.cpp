/*
 * Builds the dealing sheet and fades its parts in together. Titles, deck, card areas and later
 * banners go into furniture_, so they can fade out as a group while the sheet and its cover stay
 * dark until fadeOutAndRemove.
 */
#include "table/DealOverlay.h"

#include "core/GameManager.h"
#include "model/DealPace.h"
#include "table/TableLayout.h"

namespace baccarat {
namespace {

constexpr float kFadeSeconds = DealPace::kStep;

Sprite* fadingIn(Sprite* node) {
    // Without this the node would show at full strength before the fade.
    node->setOpacity(0);
    node->run(fadeIn(kFadeSeconds));
    return node;
}

}  // namespace

DealOverlay::DealOverlay() : Sprite(table::image("result_dark")) {}

void DealOverlay::init() {
    fadingIn(this);
    cover_ = add(fadingIn(sprite(table::coverImage(game().getChannelCurrent()))), table::kCover, -1);
    addFurniture(table::image("card_deck"), {0, 134});
    addFurniture(localised(table::image("result_title_player")), {-151, -43});
    addFurniture(localised(table::image("result_title_banker")), {155, -43});
    addFurniture(table::image("result_card_area"), {-159, -179});
    addFurniture(table::image("result_card_area"), {159, -179});
}

void DealOverlay::addFurniture(const std::string& imagePath, Vec2 offset) {
    furniture_.push_back(add(fadingIn(sprite(imagePath)), centre() + offset));
}

void DealOverlay::addBanner(std::string_view name, Vec2 offset) {
    // Banners start their animation at once instead of fading in, but leave with the rest of the
    // furniture.
    furniture_.push_back(add(skeleton(name, localisedAnimation("run")), centre() + offset));
}

void DealOverlay::showNatural(BetSide side) {
    // Any side other than Player gets Banker's place.
    addBanner("animation_natural", {side == BetSide::Player ? -152 : 152, -16});
}

void DealOverlay::showPair(BetSide side) {
    addBanner("animation_pair", {side == BetSide::Player ? -216 : 105, -295});
}

void DealOverlay::fadeOutFurniture() {
    for (Node* node : furniture_) node->run(fadeOut(kFadeSeconds));
}

void DealOverlay::fadeOutAndRemove() {
    cover_->run(fadeOut(kFadeSeconds));
    // The removal comes last in the sequence, so the sheet stays until its fade has ended.
    run(sequence(fadeOut(kFadeSeconds), removal()));
}

}  // namespace baccarat
