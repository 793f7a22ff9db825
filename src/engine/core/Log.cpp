/*
 * Counts, prints and announces log messages through one process-wide state, made on first use.
 * Formatted messages pass through Format into Write, which takes those steps in that order. Errors
 * are counted, and listeners are told, even when the print level hides a message.
 */
#include "engine/core/Log.h"

#include "engine/reactive/Event.h"

#include <fmt/format.h>

#include <cstdio>
#include <iterator>

namespace qb {
namespace {

// The log outlives any engine: tools write to it without one.
struct LogState {
    Subject<LogLevel, std::string_view> messages;
    LogLevel lowestPrinted = LogLevel::Info;
    int errors = 0;
    bool announcing = false;
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level)
{
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    if (level == LogLevel::Error)
        ++state.errors;
    if (level >= state.lowestPrinted)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    // A listener that logs comes back here with the flag set: its message is counted and printed
    // as usual but starts no second round.
    if (!std::exchange(state.announcing, true)) {
        state.messages.Emit(level, message);
        state.announcing = false;
    }
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, args);
    // The view points into the local buffer, so a listener must copy any text it keeps.
    Write(level, {text.data(), text.size()});
}

void Log::CurrentException(std::string_view where)
{
    // Rethrows to learn the type, so an exception must be in handling when this is called.
    try {
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}

Subject<LogLevel, std::string_view>& Log::Messages()
{
    return State().messages;
}

int Log::ErrorCount()
{
    return State().errors;
}

void Log::PrintFrom(LogLevel lowest)
{
    State().lowestPrinted = lowest;
}

} // namespace qb
