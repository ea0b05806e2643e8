/*
 * Every line goes through `write`, which under one lock passes it either to the sink or, if its
 * level is high enough, to the console.
 */
#include "engine/base/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

struct State {
    // Recursive, because the sink runs under the lock and may itself log.
    std::recursive_mutex mutex;
    Level level = Level::Info;
    std::function<void(Level, std::string_view)> sink;
    spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};

    State() {
        // Lets everything through, as `write` has already compared the level.
        console.set_level(spdlog::level::debug);
        console.set_pattern("%T.%e %^%l%$ %v");
    }
};

State& state() {
    // Never destroyed: other static objects may log as they go.
    static auto* const instance = new State;
    return *instance;
}

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void setLevel(Level level) {
    const std::scoped_lock lock(state().mutex);
    state().level = level;
}

void redirect(std::function<void(Level, std::string_view)> sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    State& log = state();
    const std::scoped_lock lock(log.mutex);
    if (log.sink) {
        // The text lives only for this call, so a sink that keeps it must copy it.
        log.sink(level, fmt::vformat(format, args));
    } else if (level >= log.level) {
        // Handed over as finished text, so that braces in it are not read as a format again.
        log.console.log(toSpdlog(level), spdlog::string_view_t(fmt::vformat(format, args)));
    }
}

void assertFailed(std::string_view message, Place where) {
    // Two separate writes, so another thread's line may come between them.
    warning("Assert failed: {}", message);
    error("{} function:{} line:{}", where.file, where.function, where.line);
}

}  // namespace engine::log
