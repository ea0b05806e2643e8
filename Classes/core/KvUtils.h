// Numbers as the screens show them, sprite image swaps and the text balloon.
#pragma once

#include <string>

#include "core/Ui.h"
#include "model/Amount.h"
#include "model/Enums.h"

namespace baccarat {

/// The amount formats truncate and never round, and show a negative amount as its plain number.
class KvUtils {
public:
    KvUtils() = delete;

    static std::string toString(int value);
    static std::string toString2Digit(int value);
    static std::string toString3Digit(int value);

    /// "4.99", or "48" when there are no hundredths.
    static std::string toStringFloat2Digit(float value);

    /// 12,345 gives "12K", or "12.3K" with the decimal.
    static std::string toStringMKSUnit(Amount value, bool withDecimal = false);

    /// "12,345", or "12.345" with dots.
    static std::string toString1000Digit(Amount value, bool withDots = false);

    /// 12,345 gives "12.34K", or "12345" when five digits may show.
    static std::string toStringMax4Digit(Amount value, bool allowFiveDigits = false);

    /// Chips, gold or items as the player's counters show them.
    static std::string toStringCounter(Amount value) { return toStringMax4Digit(value, true); }

    static void setSpriteImage(Sprite* target, const std::string& image) { target->setImage(image); }
    static void setSpriteImageFadeIn(Sprite* target, const std::string& image);

    /// A balloon that fits its text, for the caller to add. Its two images lie in `folder`.
    static Button* getBtnScale9(const std::string& message, float fontSize, BallonType type,
                                const std::string& folder, Font font);
};

}  // namespace baccarat
