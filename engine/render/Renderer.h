// Sends draw lists to the GL context that was current when it was made.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// False once its window has closed.
    bool hasContext() const;

    /// Clears the view to black and draws the list.
    void draw(const DrawList& list, Size pixels);

private:
    struct Program {
        unsigned name = 0;
        int pixelSize = -1;
        int alphaThreshold = -1;
    };

    static Program link(const char* fragmentSource);
    void apply(const DrawList::State& state, Size pixels) const;

    int context_;
    Program paint_;
    Program mask_;
};

}  // namespace engine
