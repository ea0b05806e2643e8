/*
 * Builds a strip of prize cells behind a clipping window and plays the show as one timed sequence:
 * open, spin, shine, close, remove. The setup steps must run first, because the sequence drives
 * the window, strip, won figure and frame that they create. A player who is late gets no opening
 * time, and one later than kLastSecondToSpin sees the strip already on the prize.
 */
#include "panels/SlotPrizeLayer.h"

#include <algorithm>
#include <vector>

#include "core/KvUtils.h"
#include "engine/base/Random.h"
#include "engine/render/ClippingNode.h"
#include "engine/text/BitmapLabel.h"
#include "model/Channels.h"

namespace baccarat {
namespace {

constexpr int kShineZ = 100;
constexpr int kReelZ = 200;

constexpr float kCellPitch = 130;
constexpr std::size_t kFirstCell = 1;
constexpr std::size_t kWonCell = 10;
constexpr std::size_t kTopPrizeColumn = Prizes().size() - 1;

/// A player who comes later than this misses the spin.
constexpr int kLastSecondToSpin = 4;
// The moves in spin take 0.1 + 1.5 + 1 + 3.5 + 0.1 = 6.2 seconds, so the strip rests for half a
// second before the shine.
constexpr float kSpinSeconds = 6.7f;

/// Where the strip lies when `cell` is in the middle of the window.
constexpr Vec2 showing(std::size_t cell) {
    // The strip moves down to show a higher cell: cell 10 needs y = -1300.
    return {0, -kCellPitch * static_cast<float>(cell)};
}

struct Figure {
    Amount prize;
    bool isTop;
};

Prizes prizesOf(int channel) {
    if (isChannel(channel)) return kTournamentPrizes[static_cast<std::size_t>(channel)];
    log::debug("현재 채널: {}", channel);
    log::assertFailed("Bad channel num!!!");
    return {};
}

/// Appends the prizes in random order, all but the one in column `skipped`.
void appendOthers(std::vector<Figure>& figures, const Prizes& prizes, std::size_t skipped) {
    std::vector<Figure> left;
    for (std::size_t column = 0; column < prizes.size(); ++column) {
        if (column != skipped) left.push_back({prizes[column], column == kTopPrizeColumn});
    }
    while (!left.empty()) {
        // Each figure leaves the list once drawn, so none comes up twice and the loop ends when
        // the list is empty.
        const auto picked = left.begin() + random::below(static_cast<int>(left.size()));
        figures.push_back(*picked);
        left.erase(picked);
    }
}

/// Every prize twice, from the bottom of the strip: it starts on the top prize and stops on the one won.
std::vector<Figure> stripFigures(int channel, Amount prize) {
    const Prizes prizes = prizesOf(channel);
    auto wonColumn = static_cast<std::size_t>(std::ranges::find(prizes, prize) - prizes.begin());
    if (wonColumn == prizes.size()) {
        log::debug("잘못된 상금: {}, 채널: {}", prize, channel);
        log::assertFailed("Bad prize!!!");
        wonColumn = 0;  // The server's word counts: its prize takes the place of the smallest.
    }
    std::vector<Figure> figures;
    appendOthers(figures, prizes, kTopPrizeColumn);
    appendOthers(figures, prizes, wonColumn);
    // The lower index goes in first; the other way round, this insertion would push the won prize
    // from cell 10 to 11. With N prizes the list holds 2N - 2 figures before the two insertions
    // and 2N after them. The second one needs at least 10 figures in place, so N must be 6 or
    // more.
    figures.insert(figures.begin() + kFirstCell, {prizes.back(), true});
    figures.insert(figures.begin() + kWonCell, {prize, wonColumn == kTopPrizeColumn});
    return figures;
}

Sprite* makePrizeCell(const Figure& figure) {
    Sprite* cell = sprite("ui/slot/slot_box_white.png");
    auto* number =
        make<BitmapLabel>(KvUtils::toString1000Digit(figure.prize), "fonts/bebas_neue_numbers.fnt");
    number->setColor(figure.isTop ? Color{233, 0, 0} : Color{21, 45, 66});
    cell->add(number, cell->centre());
    return cell;
}

}  // namespace

SlotPrizeLayer* SlotPrizeLayer::show(int channel, Amount prize, int elapsedSeconds) {
    return showCentred(make<SlotPrizeLayer>(channel, prize, elapsedSeconds), "slotPrizeLayer");
}

void SlotPrizeLayer::init() {
    setupBg();
    setupStencil();
    setupAnimationSlot();
    runEffectAnimStart();
}

void SlotPrizeLayer::setupBg() {
    Button* dark = stillButton(kDarkImage);
    setSize(dark->size());
    add(dark, centre());
}

void SlotPrizeLayer::setupStencil() {
    window_ =
        add(scaled(0, make<ClippingNode>(sprite("ui/slot/slot_box_masking.png"), 0.f)), centre(), kReelZ);
    strip_ = window_->add(make<Node>(), showing(kFirstCell));
    const std::vector<Figure> figures = stripFigures(channel_, prize_);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // A cell's place in the strip is the opposite of the strip's offset for it: cell 10 lies
        // at 1300, and a strip at -1300 brings it to the middle of the window.
        const Sprite* cell = strip_->add(makePrizeCell(figures[i]), -showing(i));
        if (i == kWonCell) wonFigure_ = cell->childOfType<BitmapLabel>();
    }
}

void SlotPrizeLayer::setupAnimationSlot() {
    frame_ = add(skeleton("animation_slot"), centre(), kReelZ);
}

void SlotPrizeLayer::runEffectAnimStart() {
    const auto seconds = [this](std::string_view phase) {
        return frame_->duration(localisedAnimation(phase));
    };
    // With no opening time, open still runs, but the window reaches full size at once and the
    // start animation is left out.
    const float opening = elapsedSeconds_ > 0 ? 0 : seconds("start");
    const float closing = seconds("end");

    std::vector<Action> steps;
    // The call begins a phase and the delay holds back the next one, so a phase lasts for the
    // length given here, whatever actions it starts.
    const auto phase = [&steps](float length, std::function<void()> begin) {
        steps.push_back(sequence(call(std::move(begin)), delay(length)));
    };
    phase(opening, [this, opening] { open(opening); });
    if (elapsedSeconds_ <= kLastSecondToSpin) {
        phase(kSpinSeconds, [this] { spin(); });
    } else {
        strip_->setPosition(showing(kWonCell));
    }
    phase(seconds("shining"), [this] { shine(); });
    phase(closing, [this, closing] { close(closing); });
    steps.push_back(removal());
    run(sequence(std::move(steps)));
}

void SlotPrizeLayer::open(float seconds) {
    playEffect("game_slot");
    if (seconds > 0) frame_->setAnimation(localisedAnimation("start"));
    // The window takes 10/59 of the opening to grow, so an opening of 2.95 seconds would give it
    // 0.5.
    window_->run(scaleTo(seconds * 10 / 59, 1));
}

void SlotPrizeLayer::spin() {
    frame_->setAnimation(localisedAnimation("spin"));
    // It winds up, hesitates on the way, and overshoots a little at the end.
    strip_->run(sequence(moveTo(0.1f, showing(kFirstCell) + Vec2{0, 20}),
                         moveTo(1.5f, showing(kFirstCell + 4), Ease::QuinticInOut), delay(1),
                         moveTo(3.5f, showing(kWonCell) - Vec2{0, 10}, Ease::QuadraticOut),
                         moveTo(0.1f, showing(kWonCell))));
    constexpr int kSlowingSteps = 10;
    for (int i = 0; i < kSlowingSteps; ++i) {
        const auto step = static_cast<float>(i);
        // Slows the frame along with the strip's last long move: full speed at 2.5 seconds, then a
        // tenth less every 0.31 seconds, down to 0.1 at 5.29. It never reaches 0, and the last
        // step falls within the spin phase.
        run(after(2.5f + 0.31f * step, [this, step] { frame_->setTimeScale(1 - step / kSlowingSteps); }));
    }
}

void SlotPrizeLayer::shine() {
    // A spin leaves the frame at a tenth of its speed, which would drag out the shining and end
    // animations.
    frame_->setTimeScale(1);
    frame_->setAnimation(localisedAnimation("shining"));
    wonFigure_->run(
        sequence(scaleTo(0.3f, 1.2f, Ease::QuarticInOut), scaleTo(0.3f, 1.1f, Ease::QuarticInOut)));
    add(skeleton("animation_slot_effect_shine", "run"), centre(), kShineZ);
}

void SlotPrizeLayer::close(float seconds) {
    frame_->setAnimation(localisedAnimation("end"));
    window_->run(scaleTo(seconds, 0));
}

}  // namespace baccarat
