// The vocabulary of the screens: the engine's nodes and actions, and short ways to make them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace baccarat {

using namespace engine;

inline constexpr Size kDesignSize{640, 1136};
inline constexpr Vec2 kScreenCentre = kDesignSize.centre();

inline constexpr char kDarkImage[] = "ui/common/common_bg_dark.png";
inline constexpr char kResultNumberFont[] = "fonts/font_bmfont_result_80.fnt";

/// The title of a light button.
inline constexpr Color kButtonInk{40, 40, 40};
/// The zoom of a button that sinks in under the finger.
inline constexpr float kSinkingZoom = -Button::kUsualZoom;

enum class Font { Black, Regular };

struct TextStyle {
    Font font = Font::Black;
    float size = 24;
    Color color = kWhite;
    Align align = Align::Left;
    Outline outline;
    float letterSpacing = 0;
    bool italic = false;

    /// Lets a style go wherever the engine wants one.
    operator LabelStyle() const;
};

/// The text for a key in the player's language.
std::string desc(std::string_view key);

/// An image's path in the player's language.
std::string localised(std::string_view path);

/// An animation's name in the player's language: "run" gives "run_en".
std::string localisedAnimation(std::string_view name);

// Each of these makes a node for the caller to add.

Sprite* sprite(const std::string& image);
Button* button(const std::string& image);
Label* label(const std::string& content, const TextStyle& style);

/// A label with the text for `key`.
Label* text(std::string_view key, const TextStyle& style);

/// A button that holds still when pressed: a frame, a backdrop or a sheet that keeps touches off.
Button* stillButton(const std::string& image);

/// `name` is the file's name within "ui/animation/", such as "animation_shuffle".
Skeleton* skeleton(std::string_view name);

/// A skeleton that is already playing.
Skeleton* skeleton(std::string_view name, const std::string& animation, Playback playback = Playback::Once);

/// A skeleton that plays one animation and then removes itself.
Skeleton* oneShot(std::string_view name, const std::string& animation);

/// A text that pops up after `wait` seconds, floats and removes itself.
Label* floatingText(const std::string& content, Color color, float wait = 0);

/// A floating green "+amount" for a gain, or a red amount otherwise. `formatted` is the amount as it shows.
Label* floatingAmount(bool isGain, const std::string& formatted);

/// Puts an image in the middle of `node`, which takes the image's size.
Sprite* addBackground(Node& node, const std::string& image);

/// Scales a node down until it is no wider than `room`; a narrower one gets its full size.
void shrinkToWidth(Node& node, float room);

/// Lights the dot of one page and dims the others.
void lightPageDot(std::span<Sprite* const> dots, int page);

/// Sets a node's anchor on the way to being added: `add(anchored(kAnchorLeft, label(...)), position)`.
template <class T>
T* anchored(Vec2 anchor, T* node) {
    node->setAnchor(anchor);
    return node;
}

template <class T>
T* scaled(float scale, T* node) {
    node->setScale(scale);
    return node;
}

template <class T>
T* hidden(T* node) {
    node->setVisible(false);
    return node;
}

/// Adds a node to the running scene, above everything. With a name it replaces its namesake there.
void showOnTop(Node* node, Vec2 position, std::string_view name = {});

/// As `showOnTop`, with the node's centre at `position`.
template <class T>
T* showCentred(T* node, std::string_view name = {}, Vec2 position = kScreenCentre) {
    showOnTop(anchored(kAnchorCentre, node), position, name);
    return node;
}

/// Removes the running scene's child of that name, if there is one.
void removeFromScene(std::string_view name);

}  // namespace baccarat
