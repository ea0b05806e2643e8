/*
 * Plays a draw list back through OpenGL ES. Two programs share one vertex shader: one paints
 * textured triangles, the other writes masks to the stencil buffer. A frame is cleared, the vertex
 * arrays are pointed at the list's own memory, and the batches are drawn in order, each after its
 * full state has been set. The programs belong to the context that was current at construction, so
 * drawing needs that context to be current.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

using Stencil = DrawList::Stencil;

// Both programs are linked with these fixed locations, which is why the vertex pointers are set
// once per frame and survive a change of program.
enum Attribute : GLuint { kPosition, kTexturePosition, kColor };

// Positions arrive in pixels from the bottom left. With pixelSize at 2 / width, a view 800 wide
// sends 0 to -1, 400 to 0 and 800 to 1.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texturePosition;
    attribute vec4 color;
    uniform vec2 pixelSize;
    varying vec2 place;
    varying vec4 shade;
    void main() {
        gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
        place = texturePosition;
        shade = color;
    })";

// The sampler is never assigned, so it keeps its initial value, texture unit 0.
constexpr const char* kPaintShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 place;
    varying vec4 shade;
    void main() { gl_FragColor = texture2D(picture, place) * shade; })";

// Discarded fragments never reach the stencil operation, so only texels above the threshold shape
// the mask.
constexpr const char* kMaskShader = R"(
    precision highp float;
    uniform sampler2D picture;
    uniform float alphaThreshold;
    varying vec2 place;
    varying vec4 shade;
    void main() {
        if (texture2D(picture, place).a * shade.a <= alphaThreshold) discard;
        gl_FragColor = shade;
    })";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deletion is deferred by GL while the shader is attached, so it goes away together with its
    // program.
    glDeleteShader(shader);
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setColorWrites(bool enabled) {
    glColorMask(enabled, enabled, enabled, enabled);
}

// Passes addresses in ordinary memory, not offsets into a buffer object. No array buffer may be
// bound, and the list's vertices must stay where they are until the last draw call. The colour
// bytes are normalised, so 255 reaches the shader as 1.
void pointAt(const DrawList::Vertex& first) {
    constexpr GLsizei kStride = sizeof first;
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &first.position);
    glVertexAttribPointer(kTexturePosition, 2, GL_FLOAT, GL_FALSE, kStride, &first.texturePosition);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.color);
    for (const GLuint attribute : {kPosition, kTexturePosition, kColor}) glEnableVertexAttribArray(attribute);
}

// A clip that covers the whole view needs no scissor test. Empty or inverted boxes are cut to zero
// extent, because GL rejects negative sizes and would keep the previous box.
void applyClip(const DrawList::Box& clip, Size pixels) {
    setEnabled(GL_SCISSOR_TEST, clip != DrawList::Box{0, 0, pixels.width, pixels.height});
    glScissor(static_cast<GLint>(clip.left), static_cast<GLint>(clip.bottom),
              static_cast<GLsizei>(std::max(clip.right - clip.left, 0.f)),
              static_cast<GLsizei>(std::max(clip.top - clip.bottom, 0.f)));
}

// Fragments pass only where the stencil equals the depth. Raising at depth 0 turns 0 into 1 under
// the mask, and testing at depth 1 then paints only there. While the stencil is being changed
// colour writes are off, so masks stay invisible.
void applyStencil(const Stencil& stencil) {
    const GLenum change = stencil.use == Stencil::Use::Raise ? GL_INCR : GL_DECR;
    setEnabled(GL_STENCIL_TEST, stencil.depth > 0 || stencil.use != Stencil::Use::Test);
    glStencilFunc(GL_EQUAL, stencil.depth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, stencil.use == Stencil::Use::Test ? GL_KEEP : change);
    setColorWrites(stencil.use == Stencil::Use::Test);
}

void clear(const DrawList& list) {
    const bool usesStencil = std::ranges::any_of(
        list.batches(), [](const auto& batch) { return batch.state.stencil != Stencil{}; });
    // The scissor box and the colour mask also limit glClear, and the last batch of the previous
    // frame may have left either one set.
    glDisable(GL_SCISSOR_TEST);
    setColorWrites(true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil ? GL_STENCIL_BUFFER_BIT : 0));
}

}  // namespace

Renderer::Renderer()
    : context_(Window::currentContext()), paint_(link(kPaintShader)), mask_(link(kMaskShader)) {}

Renderer::~Renderer() {
    // Names from another context could belong to its own programs, so nothing is deleted unless
    // the original one is current.
    if (!hasContext()) return;
    glDeleteProgram(paint_.name);
    glDeleteProgram(mask_.name);
}

bool Renderer::hasContext() const {
    return context_ == Window::currentContext();
}

Renderer::Program Renderer::link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Bindings take effect only at the next link, so they must come before glLinkProgram.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexturePosition, "texturePosition");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        log::error("Cannot build a shader: {}", reason.data());
    }
    // The paint shader has no alphaThreshold, so its location is -1, and GL silently ignores
    // values sent there.
    return {program, glGetUniformLocation(program, "pixelSize"),
            glGetUniformLocation(program, "alphaThreshold")};
}

void Renderer::draw(const DrawList& list, Size pixels) {
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    clear(list);
    // An empty scene still gets its clear, but there is no first vertex to point at.
    if (list.vertices().empty()) return;
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    pointAt(list.vertices().front());
    for (const DrawList::Batch& batch : list.batches()) {
        apply(batch.state, pixels);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
}

void Renderer::apply(const DrawList::State& state, Size pixels) const {
    const Program& program = state.stencil.use == Stencil::Use::Test ? paint_ : mask_;
    // Must precede the uniforms, which go to the program in use.
    glUseProgram(program.name);
    glUniform2f(program.pixelSize, 2 / pixels.width, 2 / pixels.height);
    glUniform1f(program.alphaThreshold, state.stencil.alphaThreshold);
    state.texture->bind(state.filtered);
    setEnabled(GL_BLEND, state.blended);
    applyClip(state.clip, pixels);
    applyStencil(state.stencil);
}

}  // namespace engine
