/*
 * Makes and places the nodes that screens are built from, in layers: `text` looks up a key and
 * goes through `label`, which converts the style for the engine, and `floatingAmount` picks a sign
 * and colour for `floatingText`. The factories leave the new node without a parent, so it shows
 * only once the caller adds it. `showOnTop` and `removeFromScene` work on whichever scene is
 * running at the time of the call.
 */
#include "core/Ui.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/Views.h"

namespace baccarat {

TextStyle::operator LabelStyle() const {
    const char* file =
        font == Font::Black ? "fonts/NotoSansCJKsc-Black.otf" : "fonts/NotoSansCJKsc-Regular.otf";
    return {file, size, color, align, outline, letterSpacing, italic};
}

std::string desc(std::string_view key) {
    return game().getDesc(key);
}

std::string localised(std::string_view path) {
    return GameManager::changePathByLanguage(path);
}

std::string localisedAnimation(std::string_view name) {
    return fmt::format("{}_{}", name, languageCode());
}

Sprite* sprite(const std::string& image) {
    return make<Sprite>(image);
}

Button* button(const std::string& image) {
    return make<Button>(image);
}

Label* label(const std::string& content, const TextStyle& style) {
    return make<Label>(content, LabelStyle(style));
}

Label* text(std::string_view key, const TextStyle& style) {
    return label(desc(key), style);
}

Button* stillButton(const std::string& image) {
    Button* still = button(image);
    still->setZoom(0);
    return still;
}

Skeleton* skeleton(std::string_view name) {
    return make<Skeleton>(fmt::format("ui/animation/{}", name));
}

Skeleton* skeleton(std::string_view name, const std::string& animation, Playback playback) {
    Skeleton* playing = skeleton(name);
    playing->setAnimation(animation, playback);
    return playing;
}

Skeleton* oneShot(std::string_view name, const std::string& animation) {
    Skeleton* shot = skeleton(name, animation);
    // The delay is the animation's own length, so the node goes just as one play ends.
    shot->run(sequence(delay(shot->duration(animation)), removal()));
    return shot;
}

Label* floatingText(const std::string& content, Color color, float wait) {
    Label* floating = label(content, {.size = 35, .color = color, .outline = {{13, 10, 52}, 5}});
    floating->setOpacity(0);
    floating->setScale(0);
    // The three sequences run side by side. With `wait` 0 the text swells to 1.1 and settles at
    // full size by 0.3 s, starts to rise at 1 s, fades from 0.8 s and is removed at 1.4 s.
    floating->run(sequence(delay(wait + 1), moveBy(0.5f, {0, 30})));
    floating->run(sequence(delay(wait), scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1)));
    floating->run(sequence(delay(wait), fadeIn(0.2f), delay(0.6f), fadeOut(0.6f), removal()));
    return floating;
}

Label* floatingAmount(bool isGain, const std::string& formatted) {
    return isGain ? floatingText("+" + formatted, {50, 255, 0}) : floatingText(formatted, {255, 70, 70});
}

Sprite* addBackground(Node& node, const std::string& image) {
    Sprite* background = sprite(image);
    node.setSize(background->size());
    return node.add(background, node.centre());
}

void shrinkToWidth(Node& node, float room) {
    // The divisor is never below `room`, so the scale never exceeds 1: 300 wide in a room of 200
    // gives 2/3, and 150 wide gives 1.
    node.setScale(room / std::max(node.width(), room));
}

void lightPageDot(std::span<Sprite* const> dots, int page) {
    constexpr std::uint8_t kLit = 255;
    constexpr std::uint8_t kDim = 76;
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->setOpacity(i == page ? kLit : kDim);
}

void showOnTop(Node* node, Vec2 position, std::string_view name) {
    Scene* scene = runningScene();
    if (!scene) return;
    // The old namesake must go before the new node is added, or the removal could take the new
    // one.
    if (!name.empty()) scene->removeChild(name);
    node->setName(name);
    scene->add(node, position, kTopZ);
}

void removeFromScene(std::string_view name) {
    if (Scene* scene = runningScene()) scene->removeChild(name);
}

}  // namespace baccarat
