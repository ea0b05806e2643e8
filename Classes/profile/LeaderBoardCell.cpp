/*
 * Builds one fixed row from the values given at creation: the place on the left, then the
 * nickname, then the trophies.
 */
#include "profile/LeaderBoardCell.h"

#include "core/KvUtils.h"

namespace baccarat {
namespace {

constexpr int kMedals = 3;
constexpr float kBadgeMargins = 8;

}  // namespace

void LeaderBoardCell::init() {
    addBackground(*this, "ui/leaders/leaders_bg_small.png");
    setupDetail();
}

void LeaderBoardCell::setupDetail() {
    setupRank();
    add(anchored(kAnchorLeft, label(nickname_, {.size = 25})), centre() + Vec2{-175, 0});
    add(label(KvUtils::toString1000Digit(trophy_), {.size = 25}), centre() + Vec2{172, 0});
}

void LeaderBoardCell::setupRank() {
    const Vec2 position = centre() + Vec2{-245, 0};
    // Ranks count from 1, and places 1 to 3 each have a medal image of their own.
    if (rank_ <= kMedals) {
        add(sprite(fmt::format("ui/leaders/leaders_icon_rank_{}.png", rank_)), position);
        return;
    }
    const Sprite* badge = add(sprite("ui/leaders/leaders_bg_rank.png"), position);
    Label* number = label(KvUtils::toString(rank_), {.size = 40, .color = {79, 99, 123}});
    // A number with many digits shrinks to the badge, less 4 units on either side.
    shrinkToWidth(*add(number, position + Vec2{-1, 3}), badge->width() - kBadgeMargins);
}

}  // namespace baccarat
