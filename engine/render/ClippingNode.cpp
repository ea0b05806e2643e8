/*
 * Draws the stencil to raise the depth by one, then the children where that depth is reached, then
 * the stencil again to lower it. Working from the outer depth lets clipping nodes nest, and the
 * outer state is restored for what follows.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace engine {

ClippingNode::ClippingNode(Node* stencil, float alphaThreshold)
    : stencil_(stencil->shared_from_this()), alphaThreshold_(alphaThreshold) {}

void ClippingNode::visit(DrawList& list, const Transform& parentToScene) {
    using Use = DrawList::Stencil::Use;
    if (!isVisible()) return;
    const Transform toScene = parentToScene * toParent();
    const DrawList::Stencil outer = list.stencil();
    list.setStencil({Use::Raise, outer.depth, alphaThreshold_});
    stencil_->visit(list, toScene);
    list.setStencil({Use::Test, outer.depth + 1});
    Node::visit(list, parentToScene);
    list.setStencil({Use::Lower, outer.depth + 1, alphaThreshold_});
    stencil_->visit(list, toScene);
    list.setStencil(outer);
}

}  // namespace engine
