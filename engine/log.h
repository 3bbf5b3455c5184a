#pragma once

#include <fmt/core.h>

#include <string_view>

// Receives each diagnostic line; null drops them.
using LogSink = void (*)(std::string_view line);

void log_to_stderr(std::string_view line);
inline LogSink log_sink = log_to_stderr;

// One plain line of diagnostics, which the player never sees.
template <class... Args>
void log_line(fmt::format_string<Args...> format, Args&&... args) {
    if (log_sink) log_sink(fmt::format(format, std::forward<Args>(args)...));
}
