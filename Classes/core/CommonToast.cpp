/*
 * Picks a background image, lets one of two helpers add and animate the text, and puts the result
 * over the running scene. Each helper gives the background a sequence that ends in its removal, so
 * the caller has nothing to close.
 */
#include "core/CommonToast.h"

#include <algorithm>

#include "core/Ui.h"
#include "engine/Engine.h"
#include "engine/storage/Files.h"

namespace baccarat {
namespace {

constexpr char kName[] = "toast";
constexpr char kUsualImage[] = "ui/common/common_toast_base.png";
constexpr Vec2 kUsualPosition{320, 227};

void addFadingText(Sprite& background, const std::string& message, float fontSize) {
    // Makes a new action at each call, since the text and the background each run their own.
    const auto stayAndFade = [] { return sequence(delay(1.5f), fadeOut(0.5f)); };
    Label* text = label(message, {.size = fontSize, .align = Align::Centre, .outline = {kBlack, 2}});
    // A message of more lines than one makes the band taller, with the room about them that one line has.
    if (const auto lines = std::ranges::count(message, '\n') + 1; lines > 1) {
        const float room = background.height() - text->height() / static_cast<float>(lines);
        background.setScale9(true);
        background.setSize({background.width(), text->height() + room});
    }
    background.add(text, background.centre())->run(stayAndFade());
    background.run(sequence(stayAndFade(), removal()));
}

void addScrollingText(Sprite& background, const std::string& message, float fontSize) {
    constexpr float kSeconds = 10;
    const float y = background.height() / 2;
    Label* line = label(message, {.size = fontSize, .color = {255, 219, 0}, .outline = {kBlack, 3}});
    // Runs from just beyond the right edge until the text's end has passed the left one. The time
    // is fixed, so longer texts move faster: a 360 wide text on a 640 wide band covers 1000 in 10
    // seconds.
    background.add(anchored(kAnchorLeft, line), {background.width(), y})
        ->run(moveTo(kSeconds, {-line->width(), y}));
    background.run(sequence(delay(kSeconds), removal()));
}

}  // namespace

void CommonToast::show(const std::string& message, const ToastStyle& style) {
    Sprite* background = sprite(Engine::get().files().exists(style.image) ? style.image : kUsualImage);
    (style.marquee ? addScrollingText : addFadingText)(*background, message, style.fontSize);
    showOnTop(background, style.position == Vec2{} ? kUsualPosition : style.position, kName);
}

void CommonToast::showDesc(std::string_view key, const ToastStyle& style) {
    show(desc(key), style);
}

}  // namespace baccarat
