// The debug log, written to standard error. Anything may write to it.
//
// An error means a fault in the game or its content. The game goes on, but any test that did not expect the
// error fails. What a player or a machine can cause (a full disk, no network) is a warning.
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

namespace Log {

enum class Level { Debug, Warning, Error };

void Write(Level level, const std::string& line);

// Hidden unless the environment has SPDLOG_LEVEL=debug.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// The warnings or errors logged since the process started.
int Count(Level level);

// Hands over the warnings or errors logged since the last call: the first hundred at most.
std::vector<std::string> Take(Level level);

}  // namespace Log
