#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

inline namespace Engine {

/// The process-wide log: standard error, and whoever hooks it. Usable from any thread.
///
/// A lone text is logged as it stands; with arguments the first is a {fmt} format, checked when compiling.
namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level = Level::Info;
    std::string message;
    std::string stackTrace;
};

void Write(Level level, std::string_view message);

inline void Info(std::string_view message)
{
    Write(Level::Info, message);
}

inline void Warning(std::string_view message)
{
    Write(Level::Warning, message);
}

inline void Error(std::string_view message)
{
    Write(Level::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Error(fmt::format(format, first, rest...));
}

/// Receives every entry while it lives, on the thread that logs. The listener may log in turn.
class Hook {
public:
    explicit Hook(std::function<void(const Entry&)> listener);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    const std::function<void(const Entry&)> listener;
};

/// From now on the secret is replaced by asterisks in every line.
void Mask(std::string_view secret);
/// Entries below this level reach the hooks but are not printed.
void SetPrintLevel(Level level);
/// Entries below this level carry no stack trace. At first that is Warning.
void SetStackTraceLevel(Level level);

} // namespace Log

/// Runs one step of game code. An exception is logged and ends only that step; the result says whether none came.
template <class Step>
bool RunLogged(Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

} // namespace Engine
