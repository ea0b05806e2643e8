// A node of the scene graph: its place, its children, its actions and the input that it hears.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class DrawList;

inline constexpr int kTopZ = std::numeric_limits<int>::max();

inline constexpr Vec2 kAnchorCentre{0.5f, 0.5f};
inline constexpr Vec2 kAnchorLeft{0, 0.5f};
inline constexpr Vec2 kAnchorRight{1, 0.5f};
inline constexpr Vec2 kAnchorTop{0.5f, 1};
inline constexpr Vec2 kAnchorTopLeft{0, 1};
inline constexpr Vec2 kAnchorTopRight{1, 1};
inline constexpr Vec2 kAnchorBottomLeft{0, 0};
inline constexpr Vec2 kAnchorBottomRight{1, 0};

struct Touch {
    Vec2 location;  ///< In design coordinates.
    Vec2 previous;
    Vec2 start;
};

/// Whether a node hears touches, and whether those drawn before it still hear one that it has claimed.
enum class TouchMode { Deaf, Share, Swallow };

enum class Key { Back, Return, Backspace };

/// What a node shows, for tools that list the screen.
struct NodeContent {
    std::string image;
    std::string text;
    std::string animation;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// How many nodes exist.
    static int aliveCount();

    // The tree. A parent owns its children; a removed node lives until the end of the frame.

    /// Adds `child` at `position`, measured from this node's lower-left corner, and returns it.
    template <class T>
    T* add(T* child, Vec2 position, int z = 0) {
        child->setPosition(position);
        addChild(child, z);
        return child;
    }

    virtual void addChild(Node* child, int z = 0);

    /// Also ends the actions and timers of this node and of all below it.
    void removeFromParent();
    void removeAllChildren();

    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);

    Node* parent() const { return parent_; }

    /// In drawing order: by z, then as added.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* child(std::string_view name) const;

    /// The first child of a class, or null.
    template <class T>
    T* childOfType() const {
        for (const auto& candidate : children_) {
            if (auto* match = dynamic_cast<T*>(candidate.get())) return match;
        }
        return nullptr;
    }

    void setName(std::string_view name) { name_ = name; }
    const std::string& name() const { return name_; }

    /// Puts the node above its siblings of the same z. A negative z draws behind the parent.
    void setZOrder(int z);
    int zOrder() const { return z_; }

    /// Whether the node is in the running scene.
    bool isRunning() const { return running_; }

    // Place. Angles are in degrees, clockwise.

    void setPosition(Vec2 position) { position_ = position; }
    Vec2 position() const { return position_; }

    /// The point that `position` places and that the node turns about, as fractions of its size.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchor() const { return anchor_; }

    virtual void setSize(Size size) { size_ = size; }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }

    /// The middle of the node in its own coordinates.
    Vec2 centre() const { return size_.centre(); }

    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    Vec2 scale() const { return scale_; }

    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }

    /// The turn about the node's upright axis; past 90 degrees it shows mirrored.
    void setTurnY(float degrees) { turnY_ = degrees; }
    float turnY() const { return turnY_; }

    Transform toParent() const;
    Transform toScene() const;

    /// In the parent's coordinates.
    Rect boundingBox() const;

    /// Whether a point in design coordinates lies on the node.
    bool covers(Vec2 scenePoint) const;

    // Look. Visibility passes down to children; opacity and colour do not.

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    /// Visible, with all its ancestors.
    bool isShown() const;

    void setOpacity(std::uint8_t opacity) { tint_.a = opacity; }
    std::uint8_t opacity() const { return tint_.a; }

    /// The alpha of `color` is ignored.
    void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }
    Color color() const { return {tint_.r, tint_.g, tint_.b}; }

    /// Colour and opacity together.
    Color tint() const { return tint_; }

    virtual NodeContent content() const { return {}; }

    // Actions. They start with the next frame in which the node is in the running scene.

    void run(Action action);
    void stopAllActions();
    bool hasActions() const;

    /// Draws this node and all below it.
    virtual void visit(DrawList& list, const Transform& parentToScene);

protected:
    /// Runs right after construction, when handles to the node can first be made.
    virtual void init() {}

    /// Called once the node is in the running scene, before its children enter.
    virtual void onEnter() {}

    /// Called as the node leaves the running scene, after its children have left.
    virtual void onExit() {}

    /// While set, `update` is called every frame that the node is in the running scene.
    void setUpdating(bool updating);
    virtual void update(float /*seconds*/) {}

    virtual void draw(DrawList& /*list*/, const Transform& /*toScene*/) {}

    void setTouchMode(TouchMode mode) { touchMode_ = mode; }

    /// Returning true claims the touch: the node then hears it to its end.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// A node below this one has swallowed a touch. Returning true claims it too, ahead of that node.
    virtual bool onChildTouchBegan(const Touch&) { return false; }

    /// Whether the nodes below this one hear only touches that lie on it.
    virtual bool clipsTouches() const { return false; }

    virtual void onKeyReleased(Key) {}

private:
    friend class Scheduler;
    friend class Stage;
    friend class Timer;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    struct RunningAction;

    static void adopt(const std::shared_ptr<Node>& node);
    void insertChild(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeChild(const Node* child);
    void enter();
    void exit();
    void cleanUp();
    void wake();
    void tick(float seconds, std::uint64_t frame);
    bool isIdle() const { return !updating_ && actions_.empty(); }

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float turnY_ = 0;
    Color tint_;
    int z_ = 0;
    TouchMode touchMode_ = TouchMode::Deaf;
    bool visible_ = true;
    bool running_ = false;
    bool updating_ = false;
    bool awake_ = false;  ///< On the scheduler's list.
    unsigned cleanUps_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::string name_;
};

/// Makes a node and runs its `init`. The current frame keeps it alive; after that only a parent does.
template <class T, class... Args>
T* make(Args&&... args) {
    const auto node = std::make_shared<T>(std::forward<Args>(args)...);
    Node::adopt(node);
    return node.get();
}

/// Names a node without keeping it alive, and reads as null once it is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* node) : node_(node), life_(node ? node->weak_from_this() : std::weak_ptr<Node>()) {}

    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<const Node> life_;
};

/// Wraps a callback that can outlive `node`: it does nothing unless the node is in the running scene.
template <class Callback>
auto whileRunning(Node* node, Callback callback) {
    return [handle = Handle<Node>(node), callback = std::move(callback)](auto&&... args) {
        if (handle && handle->isRunning()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
