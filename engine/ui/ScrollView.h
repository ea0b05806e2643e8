// A window onto a larger inner area that the finger drags along one axis, with inertia and bounce.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical };

enum class ScrollEvent {
    TouchBegan,       ///< On the view itself, not on a button in it.
    DraggedForward,   ///< The content moved left or up, towards its end.
    DraggedBackward,  ///< The content moved right or down, towards its start.
    Released,         ///< A touch on the view or on a button in it ended, and no bounce back starts.
    AutoScrollEnded,  ///< Inertia, a bounce back or `scrollTo` has come to rest.
};

/// It clips drawing and touches, and cancels a button's touch once the finger drags. Children added to it go
/// into the inner area.
class ScrollView : public Node {
public:
    /// Without bounce and without a scroll bar at first.
    ScrollView(ScrollDirection direction, Size size);

    void addChild(Node* child, int z = 0) override;

    /// The inner area; its position is the scroll offset, never positive at rest.
    Node* inner() const;

    /// Never smaller than the view. A vertical view goes to its top.
    void setInnerSize(Size size);

    void setBounce(bool bounce);

    /// A bar that shows while the content moves, `inset` from the view's edge.
    void showScrollBar(Color color, float inset);

    void setListener(std::function<void(ScrollEvent)> listener);

    /// Moves the inner area to `position`, slowing as it arrives, in place of any other automatic scroll.
    void scrollTo(Vec2 position, float seconds);

    /// Without an event.
    void stopAutoScroll();
};

}  // namespace engine
