/*
 * Runs one bet area, from its look to the chips listed on it. A static table, read through
 * factsOf, gives each bet type its image names and offsets. Entering the scene fixes the touch
 * rectangles, which then serve both to test real taps and to pick random betting points. The local
 * player's stake is a running total kept apart from the chip list, so code that changes one must
 * see to the other. Removing chips for good goes through removeChipsIf, which takes them off the
 * list and the parent together.
 */
#include "table/BetZone.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/GameManager.h"
#include "core/Language.h"
#include "engine/base/Random.h"
#include "table/TableLayout.h"

namespace baccarat {
namespace {

struct ZoneFacts {
    std::string_view name;
    std::string_view odds;
    std::string_view doubledOdds;
    Vec2 oddsOffset;  ///< From the middle of the top edge, below the tall Chinese title.
    Vec2 houseOffset;
};

// Rows are found by betIndex, so their order must match it.
constexpr std::array<ZoneFacts, kBetTypes.size()> kZones{{
    {"player", "1o1", "2o1", {2, -109}, {80, -30}},
    {"banker", "0.95o1", "1.9o1", {-2, -109}, {-80, -30}},
    {"tie", "8o1", "16o1", {-2, -109}, {0, -30}},
    {"player_pair", "11o1", "22o1", {1, -97}, {70, -70}},
    {"banker_pair", "11o1", "22o1", {-5, -97}, {-70, -70}},
}};

constexpr float kOddsBelowShortTitle = -74;

// A type outside the table raises an assertion and yields empty facts. They are static, so the
// returned reference stays valid after the call.
const ZoneFacts& factsOf(BetType type) {
    static constexpr ZoneFacts kNoZone{};
    if (betIndex(type) < kZones.size()) return kZones[betIndex(type)];
    log::assertFailed("Bad zone type!!");
    return kNoZone;
}

std::string areaImage(BetType type, bool enabled) {
    return localised(
        table::image(fmt::format("effect_area_{}{}", factsOf(type).name, enabled ? "" : "_disable")));
}

std::string oddsImage(std::string_view odds) {
    return table::image(fmt::format("effect_area_{}", odds));
}

// Only the two Chinese languages use the offset of the table: Player's odds sit at {2, -109} there
// and at {2, -74} in other languages.
Vec2 oddsOffset(BetType type) {
    const Vec2 offset = factsOf(type).oddsOffset;
    const std::string language = languageCode();
    const bool isChinese = language == kSimplifiedChinese || language == kTraditionalChinese;
    return isChinese ? offset : Vec2{offset.x, kOddsBelowShortTitle};
}

Vec2 randomPointIn(const Rect& area) {
    const int x = random::below(static_cast<int>(area.size.width));
    const int y = random::below(static_cast<int>(area.size.height));
    return area.origin + Vec2{x, y};
}

}  // namespace

void BetZone::init() {
    setupBg();
    setupAnimationWin();
    setTouchMode(TouchMode::Share);
}

void BetZone::setupBg() {
    areaImage_ = addBackground(*this, areaImage(betType_, true));
    setAnchor(kAnchorCentre);
    // The sprite starts without an image; changeWinRate supplies it, so it must come after this
    // line.
    winRateImage_ = add(make<Sprite>(), Vec2{width() / 2, height()} + oddsOffset(betType_));
    changeWinRate(WinRateType::Normal);
}

void BetZone::setupAnimationWin() {
    animationWin_ =
        add(hidden(skeleton(fmt::format("animation_betting_area_{}", factsOf(betType_).name))), centre());
}

// The rectangles are taken from the area's current place and are not updated if it moves later
// without entering again.
void BetZone::setupBoundingBoxes() {
    const Vec2 corner = boundingBox().origin;
    if (betSideOf(betType_) == BetSide::None) {
        touchAreas_ = {{corner + Vec2{10, 10}, {width() - 20, height() - 20}}};
        return;
    }
    // The table's rim cuts off the lower outer corner, which leaves an L.
    const bool isPlayer = betType_ == BetType::Player;
    // For a Player area 300 wide and 200 high with its corner at 0, the first rectangle spans x
    // 100 to 290 and y 30 to 190, the second x 10 to 200 and y 80 to 190. Together they leave out
    // the piece left of 100 and below 80. Banker's is the mirror image.
    touchAreas_ = {{corner + Vec2{isPlayer ? 100 : 10, 30}, {width() - 110, height() - 40}},
                   {corner + Vec2{isPlayer ? 10 : 100, 80}, {width() - 110, height() - 90}}};
}

bool BetZone::onTouchBegan(const Touch& touch) {
    // Brings the point into the parent's coordinates, in which the rectangles are kept.
    // Subtracting the position is enough only while the parent is neither scaled nor turned.
    const Vec2 point = touch.location - parent()->position();
    if (std::ranges::none_of(touchAreas_, [point](const Rect& area) { return area.contains(point); })) {
        return false;
    }
    notify(betMoneyListener_, point);
    return true;
}

Vec2 BetZone::getBettingEnablePoint() const {
    // The list must not be empty, or the remainder divides by zero, so the area has to enter the
    // scene first. In an L the two rectangles overlap, and points in the shared part come up more
    // often.
    const Vec2 point = randomPointIn(touchAreas_[random::next() % touchAreas_.size()]);
    return {std::trunc(point.x), std::trunc(point.y)};
}

Vec2 BetZone::getScatterPoint() const {
    const Size middle{width() * 0.8f, height() * 0.8f};
    return randomPointIn({position() - middle.centre(), middle});
}

Vec2 BetZone::getHousePoint() const {
    return position() + factsOf(betType_).houseOffset;
}

int BetZone::getPayChipCount() const {
    // The division drops the fraction, so a win of 95 percent would give 0 chips; the lower bound
    // makes it 1. A win of 800 percent gives 8.
    return std::max(winPercentOf(betType_) / 100, 1);
}

void BetZone::addBetMoney(Amount amount) {
    betMoneySelfTotal_ = addAmounts(betMoneySelfTotal_, amount);
    animationWin_->setVisible(true);
    animationWin_->setAnimation("touch");
}

Amount BetZone::getWinMoney() const {
    // The product is formed in 64 bits, before the division brings it back to the size of a stake.
    // At 95 percent a stake of 50 gives 50 * 195 / 100 = 97, the fraction dropped.
    return toAmount(std::int64_t{betMoneySelfTotal_} * (100 + winPercentOf(betType_)) / 100);
}

std::vector<Chip*> BetZone::getChipEffectsSelf() const {
    std::vector<Chip*> own;
    std::ranges::copy_if(chipEffects_, std::back_inserter(own), &Chip::getIsSelf);
    return own;
}

void BetZone::removeChipEffects(const std::vector<Chip*>& chips) {
    for (Chip* chip : chips) std::erase(chipEffects_, chip);
}

Amount BetZone::getBetMoneyOf(const std::string& userId) const {
    Amount sum = 0;
    for (const Chip* chip : chipEffects_) {
        if (chip->getUserId() == userId) sum = addAmounts(sum, chip->getBetAmount());
    }
    return sum;
}

void BetZone::raiseLastChipOf(const std::string& userId, Amount amount) {
    // New chips are appended, so the search from the back meets the newest first. A player without
    // a chip here is left alone.
    const auto last = std::find_if(chipEffects_.rbegin(), chipEffects_.rend(),
                                   [&userId](const Chip* chip) { return chip->getUserId() == userId; });
    if (last != chipEffects_.rend()) (*last)->addBetAmount(amount);
}

template <class Predicate>
void BetZone::removeChipsIf(Predicate goes) {
    // The chip leaves its parent in the same pass that drops its pointer, so no chip stays on
    // screen unlisted.
    std::erase_if(chipEffects_, [goes](Chip* chip) {
        if (!goes(chip)) return false;
        chip->removeFromParent();
        return true;
    });
}

void BetZone::removeChipEffectOne(const Chip* chip) {
    removeChipsIf([chip](const Chip* candidate) { return candidate == chip; });
}

// Leaves betMoneySelfTotal_ as it is, even for the local player; clearBetMoneySelf resets both.
void BetZone::clearBetMoney(const std::string& userId) {
    removeChipsIf([&userId](const Chip* chip) { return chip->getUserId() == userId; });
}

void BetZone::clearBetMoneySelf() {
    betMoneySelfTotal_ = 0;
    clearBetMoney(game().getDataUserSelf().userId);
}

void BetZone::clearBetMoneyAll() {
    betMoneySelfTotal_ = 0;
    removeChipsIf([](const Chip*) { return true; });
}

void BetZone::changeWinRate(WinRateType type) {
    const ZoneFacts& facts = factsOf(betType_);
    switch (type) {
        case WinRateType::Normal: return winRateImage_->setImage(oddsImage(facts.odds));
        case WinRateType::Doubled: return winRateImage_->setImage(oddsImage(facts.doubledOdds));
    }
    log::assertFailed("Bad win rate type!!!");
}

float BetZone::runEffectWin() {
    const std::string win = localisedAnimation("win");
    animationWin_->setVisible(true);
    animationWin_->setAnimation(win);
    return animationWin_->duration(win);
}

void BetZone::runEffectLose() {
    // Waits a random multiple of a tenth of a second, under 0.3. The channel is read when the wait
    // is over, not when it starts.
    run(after(0.1f * static_cast<float>(random::below(3)), [this] {
        add(oneShot(fmt::format("animation_lose_chip_{}", game().getChannelCurrent()),
                    fmt::format("lose_{}", factsOf(betType_).name)),
            centre());
    }));
}

void BetZone::runEffectBlink() {
    // Restores full opacity first, so a blink that interrupts another does not start half faded.
    // Three rounds of 0.8 seconds make 2.4 seconds.
    stopAllEffects();
    areaImage_->run(repeat(sequence(fadeOut(0.4f), fadeIn(0.4f)), 3));
}

void BetZone::runEffectEnable(bool enabled) {
    if (betSideOf(betType_) != BetSide::None) areaImage_->setImage(areaImage(betType_, enabled));
}

void BetZone::stopAllEffects() {
    areaImage_->stopAllActions();
    areaImage_->setOpacity(255);  // A blink may have been cut short.
}

}  // namespace baccarat
