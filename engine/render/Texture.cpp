/*
 * Holds back all GL work until `bind`, which allocates the texture the first time and then sends
 * the waiting writes in the order they were made.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/Window.h"

namespace engine {

Texture::~Texture() {
    // A context takes its textures with it.
    if (name_ != 0 && context_ == Window::currentContext()) glDeleteTextures(1, &name_);
}

void Texture::bind(bool filtered) {
    if (name_ == 0) create();
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    // glTexSubImage2D writes to whatever texture is bound, so the uploads have to follow
    // glBindTexture.
    for (const auto& [x, y, bitmap] : waiting_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
    waiting_.clear();
}

void Texture::create() {
    context_ = Window::currentContext();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null pixels only reserve storage: texels that no write covers stay undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace engine
