/*
 * Shows a panel under a fixed name, so that removeSelf can take it away without a pointer. The
 * opening animation leads into an idle loop, and the tip is tied to the panel by swelling.
 */
#include "panels/CommonTournamentStatWait.h"

#include "panels/TournamentLook.h"

namespace baccarat {
namespace {

constexpr std::string_view kName = "tournamentStatWait";

}  // namespace

CommonTournamentStatWait* CommonTournamentStatWait::show() {
    return showCentred(make<CommonTournamentStatWait>(), kName);
}

void CommonTournamentStatWait::removeSelf() {
    removeFromScene(kName);
}

void CommonTournamentStatWait::init() {
    Skeleton* panel = add(skeleton("animation_wait_popup", "in"), centre());
    panel->addAnimation("idle", Playback::Loop);
    Label* tip = text("desc_tip_people", {.size = 25, .color = kStatusGold, .align = Align::Centre});
    add(swelling(panel, tip), centre() + Vec2{0, -117});
}

}  // namespace baccarat
