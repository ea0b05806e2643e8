/*
 * Converts text between Java's UTF-16 units and UTF-8, one character at a time. Both directions go
 * through a full code point, so a character beyond 0xFFFF is joined from two units or split into
 * two.
 */
#include "platform/java/JavaText.h"

#include <vector>

#include "engine/base/Utf8.h"

namespace baccarat::java {
namespace {

// UTF-16 spreads a character from here up over two units of ten bits each.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighUnit = 0xD800;
constexpr char32_t kLowUnit = 0xDC00;
constexpr char32_t kUnitMask = 0x3FF;
constexpr int kUnitBits = 10;

bool isUnit(char32_t unit, char32_t kind) {
    // Clearing the low ten bits leaves the kind: 0xD83D gives 0xD800, a high unit.
    return (unit & ~kUnitMask) == kind;
}

}  // namespace

std::string toUtf8(JNIEnv& env, jstring text) {
    const jsize length = text ? env.GetStringLength(text) : 0;
    if (length == 0) return {};
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env.GetStringRegion(text, 0, length, units.data());

    std::string utf8;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // A half without its partner falls through and is appended by itself.
        if (isUnit(character, kHighUnit) && i + 1 < units.size() && isUnit(units[i + 1], kLowUnit)) {
            character = kFirstPaired + ((character & kUnitMask) << kUnitBits) + (units[++i] & kUnitMask);
        }
        engine::utf8::append(utf8, character);
    }
    return utf8;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    while (!text.empty()) {
        const char32_t character = engine::utf8::takeFirst(text);
        if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // For 0x1F600 the difference is 0xF600, whose upper bits 0x3D give 0xD83D.
            units.push_back(static_cast<jchar>(kHighUnit | (character - kFirstPaired) >> kUnitBits));
            // No subtraction is needed, as 0x10000 has no low ten bits: 0x200 gives 0xDE00.
            units.push_back(static_cast<jchar>(kLowUnit | (character & kUnitMask)));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace baccarat::java
