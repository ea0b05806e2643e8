// One of the five bet areas: it hears taps, keeps the player's stake and lists everybody's chips on it.
#pragma once

#include <string>
#include <vector>

#include "core/Listener.h"
#include "model/Bets.h"
#include "table/Chip.h"

namespace baccarat {

enum class WinRateType { Normal, Doubled };

/// Points are in the parent's coordinates. The chips are children of the parent too; the area lists them and
/// is the only one to remove them.
class BetZone : public Node {
public:
    static BetZone* createWithZoneType(BetType type) { return make<BetZone>(type); }

    explicit BetZone(BetType type) : betType_(type) {}

    BetType getBetType() const { return betType_; }
    bool getIsBetEnable() const { return isBetEnable_; }
    void setIsBetEnable(bool enabled) { isBetEnable_ = enabled; }
    bool getIsWin() const { return isWin_; }
    void setIsWin(bool won) { isWin_ = won; }

    /// Hears the point of every tap, whether or not the area takes bets.
    void setBetMoneyListener(Listener<Vec2> listener) { betMoneyListener_ = std::move(listener); }

    // The local player's stake.

    Amount getBetMoneySelfTotal() const { return betMoneySelfTotal_; }
    void setBetMoneySelfTotal(Amount amount) { betMoneySelfTotal_ = amount; }
    void addBetMoney(Amount amount);

    /// What the stake brings back if the area wins, the stake included.
    Amount getWinMoney() const;

    // The chips.

    const std::vector<Chip*>& getChipEffects() const { return chipEffects_; }
    std::vector<Chip*> getChipEffectsSelf() const;
    void addChipEffect(Chip* chip) { chipEffects_.push_back(chip); }
    void removeChipEffectOne(const Chip* chip);

    /// Only takes the chips off the list, for another area to list them.
    void removeChipEffects(const std::vector<Chip*>& chips);

    /// What a player's chips on the area stand for.
    Amount getBetMoneyOf(const std::string& userId) const;

    /// Lets a player's newest chip stand for `amount` more, in place of new chips.
    void raiseLastChipOf(const std::string& userId, Amount amount);

    void clearBetMoney(const std::string& userId);
    void clearBetMoneySelf();
    void clearBetMoneyAll();

    /// A random point that a tap could hit.
    Vec2 getBettingEnablePoint() const;

    /// A random point of the area's middle.
    Vec2 getScatterPoint() const;

    /// Where the house collects the chips that lose.
    Vec2 getHousePoint() const;

    /// How many chips a winning chip earns.
    int getPayChipCount() const;

    // Looks.

    void changeWinRate(WinRateType type);

    /// Returns how long the effect lasts.
    float runEffectWin();
    void runEffectLose();
    void runEffectBlink();

    /// Only Player and Banker have a disabled look.
    void runEffectEnable(bool enabled);
    void stopAllEffects();

private:
    void init() override;
    void onEnter() override { setupBoundingBoxes(); }
    bool onTouchBegan(const Touch& touch) override;

    void setupBg();
    void setupAnimationWin();
    void setupBoundingBoxes();

    template <class Predicate>
    void removeChipsIf(Predicate goes);

    BetType betType_;
    bool isBetEnable_ = false;
    bool isWin_ = false;
    Listener<Vec2> betMoneyListener_;
    Amount betMoneySelfTotal_ = 0;
    std::vector<Chip*> chipEffects_;
    std::vector<Rect> touchAreas_;  ///< Known once the area has its place in the running scene.
    Sprite* areaImage_ = nullptr;
    Sprite* winRateImage_ = nullptr;
    Skeleton* animationWin_ = nullptr;
};

}  // namespace baccarat
