/*
 * Maintains the node tree and passes the running state, transforms and drawing down through it.
 * `addChild` and `removeFromParent` link or unlink a node and then let its whole subtree enter or
 * leave, while `wake` puts a node with work to do on the scheduler's list and `tick` does that
 * work. Callbacks may change the tree or the actions midway, so `enter`, `exit` and `tick` go
 * through copies or a fixed count.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/Engine.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

int alive = 0;

}  // namespace

struct Node::RunningAction {
    Action action;
    ActionRun run;
    std::uint64_t startedInFrame;
};

Node::Node() {
    ++alive;
}

Node::~Node() {
    // A child can outlive its parent when something else holds it, and must not keep a dangling
    // pointer.
    for (const auto& child : children_) child->parent_ = nullptr;
    --alive;
}

int Node::aliveCount() {
    return alive;
}

void Node::adopt(const std::shared_ptr<Node>& node) {
    // Once `make` has returned its raw pointer, this hold alone keeps a node without a parent
    // alive.
    Engine::get().stage().keepForFrame(node);
    node->init();
}

void Node::addChild(Node* child, int z) {
    assert(child && !child->parent_);
    child->parent_ = this;
    // Set before the insertion, which sorts by it.
    child->z_ = z;
    insertChild(child->shared_from_this());
    if (running_) child->enter();
}

void Node::insertChild(std::shared_ptr<Node> child) {
    // Goes after siblings of equal z: among 0, 0 and 5 a new 0 lands third.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

// Expects `child` to be in the list; the search result is used unchecked.
std::shared_ptr<Node> Node::takeChild(const Node* child) {
    const auto place = std::ranges::find(children_, child, &std::shared_ptr<Node>::get);
    std::shared_ptr<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The frame's hold keeps this node alive through the calls below, even if the parent was its
    // only owner. `exit` comes first, so `onExit` still finds the actions that `cleanUp` stops.
    Engine::get().stage().keepForFrame(std::exchange(parent_, nullptr)->takeChild(this));
    exit();
    cleanUp();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.front()->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = child(name)) found->removeFromParent();
}

Node* Node::child(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    z_ = z;
    if (parent_) parent_->insertChild(parent_->takeChild(this));
}

// Entering and leaving walk a copy of the children, since their callbacks may change the tree.

void Node::enter() {
    if (running_) return;
    running_ = true;
    wake();
    onEnter();
    for (const auto& child : std::vector(children_)) {
        // `onEnter` or a sibling may have removed this node or the child. A child added in
        // `onEnter` has already entered, and its second `enter` returns at once.
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    if (!running_) return;
    // Cleared before the callbacks, so that a child added during them does not enter.
    running_ = false;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
    onExit();
}

void Node::cleanUp() {
    ++cleanUps_;
    stopAllActions();
    for (const auto& child : children_) child->cleanUp();
}

Transform Node::toParent() const {
    Transform t{scale_.x, 0, 0, scale_.y};
    // The turn only narrows the width: 60 degrees halves it, and 180 gives -1, a mirror image.
    if (turnY_ != 0) t.a *= std::cos(turnY_ * kRadiansPerDegree);
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        t = {t.a * cosine, -t.a * sine, t.d * sine, t.d * cosine};
    }
    // `t` has no translation yet, so this is the anchor's offset alone. A 100 x 40 node anchored
    // at its centre and placed at (200, 100) has its origin at (150, 80).
    const Vec2 origin = position_ - t.apply({anchor_.x * size_.width, anchor_.y * size_.height});
    t.tx = origin.x;
    t.ty = origin.y;
    return t;
}

Transform Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().bounds({{}, size_});
}

bool Node::covers(Vec2 scenePoint) const {
    // The point is brought into the node's own coordinates, so turned and scaled nodes need no
    // special case. A node without width covers nothing.
    return size_.width > 0 && Rect{{}, size_}.contains(toScene().inverse().apply(scenePoint));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::visit(DrawList& list, const Transform& parentToScene) {
    if (!visible_) return;
    const Transform toScene = parentToScene * toParent();
    auto child = children_.begin();
    // Children are sorted by z, so one iterator serves both loops: with z of -1, 0 and 3, the
    // first is drawn before this node and the others after. Drawing must not change the list.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, toScene);
    draw(list, toScene);
    for (; child != children_.end(); ++child) (*child)->visit(list, toScene);
}

void Node::run(Action action) {
    const std::uint64_t frame = Engine::get().scheduler().frame();
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), {*this}, frame}));
    wake();
}

void Node::stopAllActions() {
    // Only marked here: one of them may be the caller.
    for (const auto& running : actions_) running->run.stopped = true;
}

bool Node::hasActions() const {
    // Stopped actions stay in the list until the next `tick`, so its length would not do.
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->run.stopped; });
}

void Node::setUpdating(bool updating) {
    updating_ = updating;
    wake();
}

void Node::wake() {
    // Entering, running an action and `setUpdating` all come here, so an action given to a node
    // outside the scene is scheduled when it enters. `awake_` prevents a second entry.
    if (awake_ || !running_ || isIdle()) return;
    awake_ = true;
    Engine::get().scheduler().add(*this);
}

void Node::tick(float seconds, std::uint64_t frame) {
    // Actions may add others as they advance. The count leaves those out, and the index and the
    // separately allocated entries survive growth of the vector.
    for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
        RunningAction& running = *actions_[i];
        // An action run in frame 7 takes its first step in frame 8.
        if (running.run.stopped || running.startedInFrame == frame) continue;
        if (running.action.advance(running.run, seconds)) running.run.stopped = true;
    }
    std::erase_if(actions_, [](const auto& running) { return running->run.stopped; });
    // Checked after the actions, as one of them may have removed the node.
    if (updating_ && running_) update(seconds);
}

}  // namespace engine
