#include "engine/render/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace engine {

ClippingNode::ClippingNode(Node* stencil, float alphaThreshold)
    : stencil_(stencil->shared_from_this()), alphaThreshold_(alphaThreshold) {}

void ClippingNode::visit(DrawList&, const Transform&) {}

}  // namespace engine
