// A node that takes typed text while it has the stage's focus.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class TextTarget : public Node {
public:
    virtual void insertText(std::string_view text) = 0;

    /// What an input method has put together and not yet confirmed.
    virtual void setComposition(std::string_view text) = 0;
    virtual bool isComposing() const = 0;

    virtual void deleteBackward() = 0;

    /// The player pressed return or touched elsewhere; the focus is already gone.
    virtual void finishEditing() = 0;
};

}  // namespace engine
