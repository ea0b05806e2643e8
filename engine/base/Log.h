// The log, on standard error, and the assertion hook that reports and carries on. Any thread may write.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Lines below this level are not shown. Info at first.
void setLevel(Level level);

/// Hands every line, whatever its level, to `sink` in place of standard error. An empty sink undoes that.
void redirect(std::function<void(Level, std::string_view)> sink);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

/// A place in the source. As a default argument, `here()` is that of the call.
struct Place {
    const char* file;
    const char* function;
    int line;
};

constexpr Place here(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                     int line = __builtin_LINE()) {
    return {file, function, line};
}

/// Reports a value that should never occur; the caller goes on with a neutral result.
void assertFailed(std::string_view message, Place where = here());

/// What a log line shows in place of a secret.
inline constexpr std::string_view kMasked = "***";

}  // namespace engine::log
