/*
 * Time comes from a replaceable source held in a function's static variable; while that source is
 * empty, the system's clock answers.
 */
#include "engine/base/WallClock.h"

#include <ctime>
#include <utility>

namespace engine::wallclock {
namespace {

std::function<std::int64_t()>& replacement() {
    static std::function<std::int64_t()> source;
    return source;
}

}  // namespace

std::int64_t now() {
    return replacement() ? replacement()() : std::time(nullptr);
}

void setSource(std::function<std::int64_t()> source) {
    replacement() = std::move(source);
}

}  // namespace engine::wallclock
