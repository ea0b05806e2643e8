// A window onto a larger inner area that the finger drags along one axis, with inertia and bounce.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical };

enum class ScrollEvent {
    TouchBegan,       ///< On the view itself, not on a button in it.
    Released,         ///< A touch on the view or on a button in it ended, and no bounce back starts.
    AutoScrollEnded,  ///< Inertia, a bounce back or `scrollTo` has come to rest.
};

/// It clips drawing and touches, and cancels a button's touch once the finger drags. Children added to it go
/// into the inner area.
class ScrollView : public Node {
public:
    /// How the content comes to rest by itself.
    static constexpr Ease kSlowing = Ease::QuinticOut;

    /// Without bounce and without a scroll bar at first.
    ScrollView(ScrollDirection direction, Size size);

    void addChild(Node* child, int z = 0) override;

    /// The inner area; its position is the scroll offset, never positive at rest.
    Node* inner() const { return inner_; }

    /// Never smaller than the view. A vertical view goes to its top.
    void setInnerSize(Size size);

    void setBounce(bool bounce) { bounce_ = bounce; }

    /// A bar that shows while the content moves, `inset` from the view's edge.
    void showScrollBar(Color color, float inset) { bar_ = {color, inset}; }

    void setListener(std::function<void(ScrollEvent)> listener) { listener_ = std::move(listener); }

    /// Moves the inner area to `position`, in place of any other automatic scroll.
    void scrollTo(Vec2 position, float seconds, Ease ease = kSlowing);

    /// Without an event.
    void stopAutoScroll() { inner_->stopAllActions(); }

    void visit(DrawList& list, const Transform& parentToScene) override;

protected:
    void init() override;
    bool onTouchBegan(const Touch& touch) override;
    bool onChildTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    bool clipsTouches() const override { return true; }

private:
    struct Bar {
        Color color;
        float inset;
    };

    /// Where the finger was along the axis, and when.
    struct Sample {
        double time;
        float place;
    };

    bool isHorizontal() const { return direction_ == ScrollDirection::Horizontal; }
    float along(Vec2 v) const { return isHorizontal() ? v.x : v.y; }
    float offset() const { return along(inner_->position()); }
    Vec2 positionAt(float offset) const;

    /// The offsets at rest run from this up to 0.
    float lowestOffset() const;
    float restingOffset(float offset) const;

    void drag(float distance);
    float fingerSpeed() const;
    void coast(float speed);
    bool bounceBack();
    void drawBar(const Bar& bar, DrawList& list, const Transform& toScene);
    void report(ScrollEvent event) const;

    ScrollDirection direction_;
    Node* inner_ = nullptr;
    bool bounce_ = false;
    bool dragging_ = false;
    std::deque<Sample> samples_;
    std::optional<Bar> bar_;
    float barOffset_ = 0;
    double barMovedAt_ = 0;
    std::function<void(ScrollEvent)> listener_;
};

}  // namespace engine
