/*
 * Runs the driver's frames until a condition holds, and searches the nodes that show. The
 * single-node searches go through find(), which takes a new tree at each call, so a result is a
 * copy that later frames do not update. driver_ must be set before any of it is used.
 */
#include "tools/drive/Onlooker.h"

#include <algorithm>

#include "tools/drive/Playing.h"

namespace baccarat {

bool Onlooker::stepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 10 seconds give 600
    // frames and up to 601 tests. Zero seconds test once and run nothing.
    for (long frames = framesIn(seconds); !condition(); --frames) {
        if (frames == 0) return false;
        realTime_ ? driver_->wait(kFrame) : driver_->step(kFrame);
    }
    return true;
}

bool Onlooker::reaches(const std::string& scene) {
    return stepUntil([&] { return driver_->sceneName() == scene && !isBusy(); });
}

std::optional<ShownNode> Onlooker::find(const std::function<bool(const ShownNode&)>& wanted) const {
    const auto nodes = driver_->tree();
    // Nodes drawn later lie on top, so the search starts from the end.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), wanted);
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

std::optional<ShownNode> Onlooker::findImage(const std::string& part) const {
    return find([&](const ShownNode& node) { return node.content.image.find(part) != std::string::npos; });
}

std::optional<ShownNode> Onlooker::findText(const std::string& text) const {
    return find([&](const ShownNode& node) { return node.content.text == text; });
}

std::optional<ShownNode> Onlooker::findClass(const std::string& className) const {
    return find([&](const ShownNode& node) { return node.className == className; });
}

std::vector<std::string> Onlooker::texts() const {
    std::vector<std::string> shown;
    for (const ShownNode& node : driver_->tree()) {
        if (!node.content.text.empty()) shown.push_back(node.content.text);
    }
    return shown;
}

bool Onlooker::isBusy() const {
    return find([](const ShownNode& node) { return node.name == "commonProgress"; }).has_value();
}

}  // namespace baccarat
