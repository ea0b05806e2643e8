// A short message over the running scene that fades away or scrolls past. A new one replaces the old.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace baccarat {

struct ToastStyle {
    float fontSize = 25;
    std::string image;      ///< The usual background stands in when there is no such file.
    engine::Vec2 position;  ///< (0, 0) means the usual place.
    bool marquee = false;
};

class CommonToast {
public:
    CommonToast() = delete;

    static void show(const std::string& message, const ToastStyle& style = {});

    /// Shows the text for a key.
    static void showDesc(std::string_view key, const ToastStyle& style = {});
};

}  // namespace baccarat
