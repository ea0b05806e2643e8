// An image that hears touches, with an optional title. Anchored at its centre.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// It swallows a touch that begins on it, also at opacity 0 and without a handler; hidden or disabled it
/// hears nothing. Its colour and opacity apply to its image and title.
class Button : public Node {
public:
    static constexpr float kUsualZoom = 0.1f;

    explicit Button(const std::string& image = {});

    /// The button takes the size of each image that it is given.
    void setImage(const std::string& image);
    const std::string& image() const { return face_->image(); }

    /// Stretches the image to `size`, leaving its corners alone.
    void stretchTo(Size size);

    void setTitle(const std::string& text, const LabelStyle& style);

    /// Null until a title is set.
    Label* title() const { return title_.get(); }

    /// How much the button and its children grow while it is pressed.
    void setZoom(float zoom) { zoom_ = zoom; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Hears began, moved, and then ended if the finger lifts inside the button or cancelled if not.
    void setTouchHandler(std::function<void(TouchPhase)> handler) { handler_ = std::move(handler); }

    // A handler for one phase only. Each replaces the handler set before.
    void onPress(std::function<void()> action);
    void onRelease(std::function<void()> action);

    NodeContent content() const override;
    void visit(DrawList& list, const Transform& parentToScene) override;

protected:
    void draw(DrawList& list, const Transform& toScene) override;
    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void onPhase(TouchPhase wanted, std::function<void()> action);
    void setPressed(bool pressed);
    void report(TouchPhase phase) const;

    std::shared_ptr<Sprite> face_;
    std::shared_ptr<Label> title_;
    std::function<void(TouchPhase)> handler_;
    float zoom_ = kUsualZoom;
    float pressDepth_ = 0;  ///< From 0, at rest, to 1, fully zoomed.
    bool pressed_ = false;
    bool enabled_ = true;
};

}  // namespace engine
