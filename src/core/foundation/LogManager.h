#pragma once

#include "core/foundation/LogFiles.h"
#include "engine/scene/Component.h"

#include <exception>
#include <functional>
#include <string>

namespace qb {

enum class LogType { Error, Assert, Warning, Log, Exception };

// While it exists, copies every message of the debug log into the file of its level, and offers logging that also
// feeds an in-game console. The game does not make one; asking for Instance() does.
class LogManager : public Component {
public:
    using AddLogInConsoleDelegate = std::function<void(LogType type, std::string_view log)>;
    // A message and its level, as a console would keep them.
    struct ConsoleLogData {
        LogType type = LogType::Log;
        std::string log;
    };

    static LogManager& Instance();
    // Stops the writing at once.
    static void Destroy();
    static void SetAddLogInConsoleDelegate(AddLogInConsoleDelegate dele);
    // They outlive the manager, so that a new one goes on with their numbering.
    static LogFiles& GetFiles();

    void Log(std::string_view message);
    void LogWarning(std::string_view message);
    void LogError(std::string_view message);
    void LogException(std::string_view message);
    void LogException(const std::exception& error) { LogException(error.what()); }
    // Goes to "Record.log" alone, just as it is.
    void LogRecord(std::string_view message);

    void AddLogInConsole(LogType type, std::string_view context);
    void OutPutLog(std::string_view condition, std::string_view stackTrace, LogType type);
    void OutPutRecordLog(std::string_view condition);

    // As in LogFiles, but a failure goes to LogException.
    std::optional<std::vector<LogFiles::Path>> GetLogZipFiles();
    void DeleteLogZipFiles();

    void OnCreate() override;

    // Switches the Log... operations on and off.
    bool IsShowLog = true;

private:
    void Show(LogType type, std::string_view message);
    void ReportFailureOf(const std::function<void()>& work);

    Subscription listening;
    // The debug log has fewer levels than there are files, so a message from here tells its own.
    std::optional<LogType> typeBeingShown;
    bool reportingFailure = false;
};

} // namespace qb
