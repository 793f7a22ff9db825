#pragma once

#include <fmt/core.h>

#include <string_view>

namespace qb {

template <class... Args>
class Subject;

enum class LogLevel { Info, Warning, Error };

// The debug log, written to standard error. An error is a fault of the game or its content: errors are counted, and
// one that a test did not expect fails it. Trouble that ordinary play can meet is a warning.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view message);

    // Reports the exception that is being handled as an error.
    static void CurrentException(std::string_view where);

    // Every message, printed or not. What a listener logs itself is not announced again.
    static Subject<LogLevel, std::string_view>& Messages();

    // Errors since the process began.
    static int ErrorCount();

    static void PrintFrom(LogLevel lowest);

private:
    // Formats the message in room on the stack, so that an ordinary one costs no trip to the heap.
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Runs a callback so that an exception stops only that callback. Answers whether it ran to its end.
template <class Callback>
bool Guard(std::string_view where, Callback&& callback)
{
    try {
        callback();
        return true;
    } catch (...) {
        Log::CurrentException(where);
        return false;
    }
}

} // namespace qb
