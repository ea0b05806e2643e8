// Draws its children only where a stencil node draws.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    /// The stencil is placed in this node's coordinates; its pixels count where their alpha is above the
    /// threshold (0 to 1).
    ClippingNode(Node* stencil, float alphaThreshold);

    void visit(DrawList& list, const Transform& parentToScene) override;

private:
    std::shared_ptr<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace engine
