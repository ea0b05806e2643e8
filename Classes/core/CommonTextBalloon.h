// One speech balloon at a time over the running scene, opened by a button and closed by a tap on it.
#pragma once

#include <string>

#include "core/Ui.h"
#include "model/Enums.h"

namespace baccarat {

class CommonTextBalloon {
public:
    CommonTextBalloon() = delete;

    static void show(const std::string& message, BallonType type, Vec2 anchor, Vec2 position, Node* opener);

    /// Closes the balloon if `opener` opened it, and otherwise shows this one.
    static void toggle(const std::string& message, BallonType type, Vec2 anchor, Vec2 position, Node* opener);

    static void closeTextBalloon();
    static bool getIsExistTextBalloon();

    /// The button that opened the balloon; null when no balloon is open.
    static Node* getIsSelectedButtonNode();
};

}  // namespace baccarat
