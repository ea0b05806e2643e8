// Holds the running scene, replaces it between frames and routes touches, keys and text to its nodes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/TextTarget.h"

namespace engine {

class Stage {
public:
    /// The area that the game lays out; it is stretched over the whole view.
    void setDesignSize(Size size) { designSize_ = size; }
    Size designSize() const { return designSize_; }

    Scene* runningScene() const { return running_.get(); }

    /// Takes effect between frames.
    void replaceScene(Scene* scene);
    /// Makes the scene that was asked for the running one. False when none was.
    bool switchScene();

    /// Lets the running scene leave and frees every node.
    void clear();

    void keepForFrame(std::shared_ptr<Node> node) { kept_.push_back(std::move(node)); }
    void releaseNodes();

    // One finger, in design coordinates.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);

    /// Cancels the current touch for every node that has claimed it but `keeper`.
    void cancelTouch(const Node* keeper = nullptr);

    void keyPressed(Key key);
    void keyReleased(Key key);

    /// Starts the platform's text input for `target`; null ends it without telling the old target.
    void setFocus(TextTarget* target);
    TextTarget* focus() const { return focus_.get(); }

private:
    static bool isClippedAway(const Node& node, Vec2 location);

    /// The running scene's nodes, last drawn first.
    std::vector<Node*> nodesFromTop() const;
    void offerToAncestors(const Node& swallower);
    void finishEditing();

    Size designSize_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> next_;
    std::vector<std::shared_ptr<Node>> kept_;
    Touch touch_;
    std::vector<Handle<Node>> claimants_;
    Handle<TextTarget> focus_;
};

/// Calls `visitor` with every node from `root` down, in drawing order, and with its depth below `root`.
void forEachNode(Node& root, const std::function<void(Node&, int)>& visitor, int depth = 0);

}  // namespace engine
