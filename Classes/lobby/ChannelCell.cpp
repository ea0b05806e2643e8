/*
 * Builds a channel's title card from the channel number, which picks the images and the buy-in.
 * The background comes first because it gives the card its size, and the other parts are placed
 * from the centre and edges that follow from it.
 */
#include "lobby/ChannelCell.h"

#include "core/KvUtils.h"

namespace baccarat {

void ChannelCell::init() {
    setupBg();
    setupTitle();
    // The classic channel's card ends with its title, which therefore sits almost in the middle.
    if (channelNum_ == kClassicChannel) return;
    setupLabels();
    setupMarkMaxPrize();
}

void ChannelCell::setupBg() {
    addBackground(*this, fmt::format("ui/lobby/lobby_big_bg_channel_{}.png", channelNum_));
}

void ChannelCell::setupTitle() {
    const Vec2 offset = channelNum_ == kClassicChannel ? Vec2{0, -2} : Vec2{-39, 9};
    add(sprite(localised(fmt::format("ui/lobby/lobby_channel_title_{}.png", channelNum_))),
        centre() + offset);
}

void ChannelCell::setupLabels() {
    add(text("desc_lobby_buy_in", {.size = 22}), centre() + Vec2{-71, -33});
    add(label(KvUtils::toStringMKSUnit(getBuyIn()), {.size = 20, .color = {255, 255, 0}}),
        centre() + Vec2{0, -33});
    add(label("TOURNAMENT", {.size = 16, .outline = {{48, 33, 0, 0}, 2}, .letterSpacing = -2}),
        centre() + Vec2{-198, -43});
}

void ChannelCell::setupMarkMaxPrize() {
    add(sprite(localised("ui/lobby/lobby_max_prize.png")), {width() - 90, height() - 33});
}

}  // namespace baccarat
