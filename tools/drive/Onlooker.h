// The base of whatever plays through a driver: it finds what shows on the screen, and waits for it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"

namespace baccarat {

/// The top room cell of the lobby.
inline constexpr engine::Vec2 kFirstRoom{320, 740};

class Onlooker {
public:
    /// Runs frames until `condition` holds. False when it has not after `seconds`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Runs frames until that scene shows without a spinner.
    [[nodiscard]] bool reaches(const std::string& scene);

    /// The topmost node that shows an image whose path holds `part`.
    std::optional<ShownNode> findImage(const std::string& part) const;
    std::optional<ShownNode> findText(const std::string& text) const;
    std::optional<ShownNode> findClass(const std::string& className) const;
    std::optional<ShownNode> find(const std::function<bool(const ShownNode&)>& wanted) const;
    std::vector<std::string> texts() const;
    bool isBusy() const;

protected:
    std::unique_ptr<Driver> driver_;
    bool realTime_ = false;  ///< For a server that keeps its own time.
};

}  // namespace baccarat
