/*
 * Runs one scene at a time and passes input to its nodes. A scene that was asked for waits until
 * switchScene puts it in place of the running one, and replaced scenes stay alive in a list until
 * releaseNodes. A touch walks the nodes from the top down and gathers claimants; later moves, the
 * end or a cancel go to that list alone. While a text target has the focus, key presses go to it,
 * and a touch outside it ends the editing instead of reaching the nodes.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void forEachNode(Node& root, const std::function<void(Node&, int)>& visitor, int depth) {
    auto child = root.children().begin();
    const auto end = root.children().end();
    // Children have to be sorted by z-order, as the first one at zero or above ends this loop.
    // Orders -1, 0 and 2 give child -1, the root, child 0, child 2.
    for (; child != end && (*child)->zOrder() < 0; ++child) forEachNode(**child, visitor, depth + 1);
    visitor(root, depth);
    for (; child != end; ++child) forEachNode(**child, visitor, depth + 1);
}

void Stage::replaceScene(Scene* scene) {
    if (next_) keepForFrame(next_);
    next_ = std::static_pointer_cast<Scene>(scene->shared_from_this());
}

bool Stage::switchScene() {
    if (!next_) return false;
    // Emptied before any scene code runs, so a replaceScene called from exit or enter is held for
    // the next switch.
    std::shared_ptr<Scene> incoming = std::exchange(next_, nullptr);
    claimants_.clear();
    if (running_) {
        running_->exit();
        running_->cleanUp();
        keepForFrame(running_);
    }
    running_ = std::move(incoming);
    running_->enter();
    return true;
}

void Stage::clear() {
    if (running_) running_->exit();
    running_.reset();
    next_.reset();
    releaseNodes();
}

void Stage::releaseNodes() {
    // A destructor may remove further nodes.
    while (!kept_.empty()) std::exchange(kept_, {});
}

std::vector<Node*> Stage::nodesFromTop() const {
    std::vector<Node*> nodes;
    if (running_) forEachNode(*running_, [&](Node& node, int) { nodes.push_back(&node); });
    std::ranges::reverse(nodes);
    return nodes;
}

bool Stage::isClippedAway(const Node& node, Vec2 location) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsTouches() && !above->covers(location)) return true;
    }
    return false;
}

void Stage::touchBegan(Vec2 location) {
    cancelTouch();
    touch_ = {location, location, location};
    if (focus_ && !focus_->covers(location)) {
        finishEditing();
        return;
    }
    for (Node* node : nodesFromTop()) {
        if (node->touchMode_ == TouchMode::Deaf || !node->isRunning() || isClippedAway(*node, location)) {
            continue;
        }
        if (!node->onTouchBegan(touch_)) continue;
        claimants_.emplace_back(node);
        if (node->touchMode_ == TouchMode::Swallow) {
            offerToAncestors(*node);
            break;
        }
    }
}

void Stage::offerToAncestors(const Node& swallower) {
    for (Node* above = swallower.parent(); above; above = above->parent()) {
        // Each claimant goes in front, so the outermost ancestor hears of moves first and can
        // cancel the others.
        if (above->onChildTouchBegan(touch_)) claimants_.emplace(claimants_.begin(), above);
    }
}

void Stage::touchMoved(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    // By index, since a scroll view that starts to drag takes the others off the list.
    for (std::size_t i = 0; i < claimants_.size(); ++i) {
        Node* node = claimants_[i].get();
        if (node && node->isRunning()) node->onTouchMoved(touch_);
    }
}

void Stage::touchEnded(Vec2 location) {
    // A last move comes first, so that onTouchEnded finds touch_ at the final location.
    if (location != touch_.location) touchMoved(location);
    for (const auto& node : std::exchange(claimants_, {})) {
        if (node && node->isRunning()) node->onTouchEnded(touch_);
    }
}

void Stage::cancelTouch(const Node* keeper) {
    // The list is emptied before the callbacks, so a nested call does not go through the same
    // nodes again.
    for (const auto& node : std::exchange(claimants_, {})) {
        if (!node) continue;
        if (node.get() == keeper) {
            claimants_.push_back(node);
        } else if (node->isRunning()) {
            node->onTouchCancelled(touch_);
        }
    }
}

void Stage::keyPressed(Key key) {
    // While it is composing, the input method takes these keys for itself.
    if (!focus_ || focus_->isComposing()) return;
    if (key == Key::Backspace) focus_->deleteBackward();
    if (key == Key::Return) finishEditing();
}

void Stage::keyReleased(Key key) {
    for (Node* node : nodesFromTop()) {
        if (node->isRunning()) node->onKeyReleased(key);
    }
}

void Stage::setFocus(TextTarget* target) {
    focus_ = target;
    Platform& platform = Engine::get().platform();
    if (target) {
        platform.startTextInput(target->toScene().bounds({{}, target->size()}));
    } else {
        platform.stopTextInput();
    }
}

void Stage::finishEditing() {
    // Needs a focus, which both callers check. The target is fetched first because
    // setFocus(nullptr) clears it.
    TextTarget* target = focus_.get();
    setFocus(nullptr);
    target->finishEditing();
}

}  // namespace engine
