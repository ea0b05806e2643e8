/*
 * Puts up the panel under a fixed name, by which removeSelf finds it again without a pointer being
 * kept. init queues the animations one after the other and lays two rows of caption and figure
 * over them. The figures are read once, so a later change of balance does not show.
 */
#include "panels/CommonTournamentStatReady.h"

#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "panels/TournamentLook.h"

namespace baccarat {
namespace {

constexpr std::string_view kName = "tournamentStatReady";

}  // namespace

CommonTournamentStatReady* CommonTournamentStatReady::show() {
    return showCentred(make<CommonTournamentStatReady>(), kName);
}

void CommonTournamentStatReady::removeSelf() {
    removeFromScene(kName);
}

void CommonTournamentStatReady::init() {
    Skeleton* panel = add(skeleton("animation_ready_popup", "in"), centre());
    panel->addAnimation("count");
    panel->addAnimation("go", Playback::Loop);

    // The caption is held at its left edge and the figure at its right, so figures of any length
    // line up on the right.
    const auto addRow = [&](std::string_view captionKey, const std::string& figure, float y, Color color) {
        const TextStyle style{.size = 25, .color = color};
        add(anchored(kAnchorLeft, swelling(panel, text(captionKey, style))), centre() + Vec2{-120, y});
        add(anchored(kAnchorRight, swelling(panel, label(figure, style))), centre() + Vec2{123, y});
    };
    addRow("desc_lobby_buy_in", KvUtils::toStringMKSUnit(game().getBuyInCurrent()), -98, kStatusGold);
    addRow("desc_ingame_bank_chips", KvUtils::toStringMax4Digit(game().getDataUserSelf().balance), -135,
           {0, 174, 239});
}

}  // namespace baccarat
