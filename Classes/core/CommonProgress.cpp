/*
 * Covers the running scene with a dark button and a looping animation, found again by name, and
 * pairs it with a timeout that start() arms and stop() disarms.
 */
#include "core/CommonProgress.h"

#include "core/GameManager.h"
#include "core/Ui.h"
#include "core/Views.h"

namespace baccarat {
namespace {

constexpr char kName[] = "commonProgress";

}  // namespace

void CommonProgress::start() {
    // Without a scene nothing is covered, so no timeout starts either.
    if (!runningScene()) return;
    Button* sheet = stillButton(kDarkImage);
    sheet->add(skeleton("animation_progress_bar", "run", Playback::Loop), sheet->centre());
    showOnTop(sheet, kScreenCentre, kName);
    game().startCommonProgressForAutoStop();
}

void CommonProgress::stop() {
    game().unScheduleCommonProgress();
    removeFromScene(kName);
}

bool CommonProgress::isShowing() {
    return runningScene() && runningScene()->child(kName);
}

}  // namespace baccarat
