/*
 * Places a small captioned box at the position reserved for the player's own box, under a fixed
 * name that show and removeSelf share, so callers need not keep a pointer.
 */
#include "panels/CommonTournamentWaitSelf.h"

#include "panels/TournamentLook.h"

namespace baccarat {
namespace {

constexpr std::string_view kName = "tournamentWaitSelf";

}  // namespace

CommonTournamentWaitSelf* CommonTournamentWaitSelf::show() {
    return showCentred(make<CommonTournamentWaitSelf>(), kName, kSelfBoxPosition);
}

void CommonTournamentWaitSelf::removeSelf() {
    removeFromScene(kName);
}

void CommonTournamentWaitSelf::init() {
    addBackground(*this, kSelfBoxImage);
    add(text("desc_ingame_waiting", {.size = 27, .color = {245, 213, 97}, .align = Align::Centre}),
        centre() + Vec2{9, 0});
}

}  // namespace baccarat
