/*
 * Draws a fixed amount of blended, textured fill with bare GL calls, so that a frame's time can be
 * set against it. The constructor builds the program and the texture, and `draw` sets the state it
 * needs on each call, since other code may draw in the same context in between. GL errors are
 * checked once, at the end of `draw`.
 */
#include "tools/bench/Quads.h"

#include <array>
#include <vector>

#include <GLES2/gl2.h>

#include "tools/bench/Measuring.h"

namespace baccarat::bench {
namespace {

constexpr int kQuads = 5;
constexpr GLuint kCorner = 0;
// In the order of a triangle strip: the first three corners make one triangle, the last three the
// other.
constexpr std::array<GLfloat, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};

constexpr std::array<std::pair<GLenum, const char*>, 2> kShaders{{
    {GL_VERTEX_SHADER, R"(
        attribute vec2 corner;
        varying vec2 place;
        void main() {
            gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
            place = corner;
        })"},
    {GL_FRAGMENT_SHADER, R"(
        precision mediump float;
        uniform sampler2D picture;
        varying vec2 place;
        void main() { gl_FragColor = texture2D(picture, place); })"},
}};

}  // namespace

Quads::Quads(engine::Size pixels) : program_(glCreateProgram()) {
    for (const auto& [type, source] : kShaders) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }
    // Takes effect only at the next link, so it has to come before it.
    glBindAttribLocation(program_, kCorner, "corner");
    glLinkProgram(program_);

    const auto width = static_cast<int>(pixels.width);
    const auto height = static_cast<int>(pixels.height);
    // The colour is premultiplied: no channel exceeds the alpha of 128. This matches the blend
    // function in `draw`, and about half of what lies below shows through.
    const std::vector<engine::Color> veil(static_cast<std::size_t>(width) * height, {20, 60, 40, 128});
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default filter expects mipmaps. Without them the texture would be incomplete and sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // GLES 2 requires clamping for textures whose sides are not powers of two.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, veil.data());
}

void Quads::draw() const {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The corners are read from this array itself, which holds only while no buffer is bound to
    // GL_ARRAY_BUFFER.
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(kCorner);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int quad = 0; quad < kQuads; ++quad) glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size() / 2);
    // GL calls may return before the work is done; without this wait a timing would miss most of
    // it.
    glFinish();
    // Also catches a failure in the constructor: a program that did not link cannot be used and
    // leaves an error.
    require(glGetError() == GL_NO_ERROR, "the quads to be drawn");
}

}  // namespace baccarat::bench
