#include "core/KvUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace baccarat {
namespace {

constexpr Amount kThousand = 1000;
constexpr Amount kMillion = kThousand * kThousand;

/// By the number of thousands groups.
constexpr std::array kUnits{"", "K", "M", "G", "T", "P", "E"};

std::string zeroFilled(int value, int digits) {
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

struct TailPlace {
    Vec2 position;
    float rotation = 0;
};

std::optional<TailPlace> tailPlace(BallonType type, Size box) {
    const auto [w, h] = box;
    switch (type) {
        case BallonType::TopCentre: return TailPlace{{w / 2, h}};
        case BallonType::TopLeft: return TailPlace{{w / 3, h}};
        case BallonType::TopRight: return TailPlace{{w - w / 3, h}};
        case BallonType::BottomLeft: return TailPlace{{w / 3, 0}, 180};
        case BallonType::BottomRight: return TailPlace{{w - w / 3, 0}, 180};
        case BallonType::BottomFarRight: return TailPlace{{w - w / 9, 0}, 180};
    }
    return std::nullopt;
}

}  // namespace

std::string KvUtils::toString(int value) {
    return std::to_string(value);
}

std::string KvUtils::toString2Digit(int value) {
    return zeroFilled(value, 2);
}

std::string KvUtils::toString3Digit(int value) {
    return zeroFilled(value, 3);
}

std::string KvUtils::toStringFloat2Digit(float value) {
    const bool hasHundredths = std::fmod(std::trunc(value * 100), 100.f) != 0;
    return hasHundredths ? fmt::format("{:.2f}", value) : std::to_string(std::llround(std::trunc(value)));
}

std::string KvUtils::toStringMKSUnit(Amount value, bool withDecimal) {
    if (value < kThousand) return toString(value);
    const Amount unit = value < kMillion ? kThousand : kMillion;
    const Amount tenths = value / (unit / 10) % 10;
    const std::string decimal = withDecimal && tenths != 0 ? fmt::format(".{}", tenths) : "";
    return fmt::format("{}{}{}", value / unit, decimal, unit == kThousand ? 'K' : 'M');
}

std::string KvUtils::toString1000Digit(Amount value, bool withDots) {
    if (value < kThousand) return toString(value);
    return toString1000Digit(value / kThousand, withDots) + (withDots ? '.' : ',') +
           toString3Digit(value % kThousand);
}

std::string KvUtils::toStringMax4Digit(Amount value, bool allowFiveDigits) {
    if (value < (allowFiveDigits ? 100 * kThousand : kThousand)) return toString(value);
    // The first grouping dot serves as the decimal point.
    const std::string grouped = toString1000Digit(value, true);
    std::string digits = grouped.substr(0, 5);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits + kUnits[static_cast<std::size_t>(std::ranges::count(grouped, '.'))];
}

void KvUtils::setSpriteImageFadeIn(Sprite* target, const std::string& image) {
    target->setImage(image);
    target->run(sequence(fadeOut(0), call([target] { target->setVisible(true); }), fadeIn(0.1f)));
}

Button* KvUtils::getBtnScale9(const std::string& message, float fontSize, BallonType type,
                              const std::string& folder, Font font) {
    Label* words = label(message, {.font = font, .size = fontSize, .color = kBlack});
    Button* balloon = stillButton(folder + "common_box_text.png");
    balloon->stretchTo({words->width() + 28, words->height() + 10});
    const auto place = tailPlace(type, balloon->size());
    if (!place) log::assertFailed("Bad balloon type!!!");
    const TailPlace tail = place.value_or(TailPlace{});
    balloon->add(sprite(folder + "common_box_tail.png"), tail.position)->setRotation(tail.rotation);
    balloon->add(words, balloon->centre());
    return balloon;
}

}  // namespace baccarat
