// A GL texture that can be made and written without a context: the pixels wait until it is first bound.
#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return {width_, height_}; }
    std::size_t bytes() const { return sizeof(Color) * width_ * height_; }

    void write(int x, int y, Bitmap bitmap) { waiting_.push_back({x, y, std::move(bitmap)}); }
    void forgetWrites() { waiting_.clear(); }

    /// Unfiltered, a pixel takes the nearest texel.
    void bind(bool filtered);

private:
    struct Upload {
        int x;
        int y;
        Bitmap bitmap;
    };

    void create();

    int width_;
    int height_;
    std::vector<Upload> waiting_;
    unsigned name_ = 0;
    int context_ = 0;
};

}  // namespace engine
