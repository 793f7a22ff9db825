#include "core/foundation/LogManager.h"

#include "core/foundation/GameTime.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Node.h"

namespace qb {
namespace {

struct LogManagerState {
    Ref<LogManager> logManagwer;
    LogManager::AddLogInConsoleDelegate m_AddLogInConsoleDelegate;
    LogFiles files;
};

LogType TypeOf(LogLevel level)
{
    return level == LogLevel::Info ? LogType::Log : level == LogLevel::Warning ? LogType::Warning : LogType::Error;
}

LogLevel LevelOf(LogType type)
{
    return type == LogType::Log ? LogLevel::Info : type == LogType::Warning ? LogLevel::Warning : LogLevel::Error;
}

} // namespace

LogManager& LogManager::Instance()
{
    const Ref<LogManager>& instance = Global<LogManagerState>().logManagwer;
    return instance ? *instance : Instantiate(Node("LogManager")).AddComponent<LogManager>();
}

void LogManager::Destroy()
{
    if (const Ref<LogManager> instance = std::exchange(Global<LogManagerState>().logManagwer, nullptr)) {
        instance->listening.Dispose();
        instance->GetObject().Destroy();
    }
}

void LogManager::SetAddLogInConsoleDelegate(AddLogInConsoleDelegate dele)
{
    Global<LogManagerState>().m_AddLogInConsoleDelegate = std::move(dele);
}

LogFiles& LogManager::GetFiles()
{
    return Global<LogManagerState>().files;
}

void LogManager::OnCreate()
{
    Global<LogManagerState>().logManagwer = this;
    listening = qb::Log::Messages().Subscribe(*this, [this](LogLevel level, std::string_view message) {
        OutPutLog(message, "", typeBeingShown.value_or(TypeOf(level)));
    });
}

void LogManager::Log(std::string_view message)
{
    Show(LogType::Log, message);
}

void LogManager::LogWarning(std::string_view message)
{
    Show(LogType::Warning, message);
}

void LogManager::LogError(std::string_view message)
{
    Show(LogType::Error, message);
}

void LogManager::LogException(std::string_view message)
{
    Show(LogType::Exception, message);
}

void LogManager::LogRecord(std::string_view message)
{
    if (IsShowLog)
        OutPutRecordLog(message);
}

void LogManager::Show(LogType type, std::string_view message)
{
    if (!IsShowLog)
        return;
    typeBeingShown = type;
    qb::Log::Write(LevelOf(type), message);
    typeBeingShown.reset();
    AddLogInConsole(type, message);
}

void LogManager::AddLogInConsole(LogType type, std::string_view context)
{
    if (const auto& console = Global<LogManagerState>().m_AddLogInConsoleDelegate)
        console(type, context);
}

void LogManager::OutPutLog(std::string_view condition, std::string_view stackTrace, LogType type)
{
    if (type > LogType::Exception || reportingFailure)
        return;
    const auto file = static_cast<std::size_t>(type);
    const std::string entry =
        fmt::format("{} [{}] {}\n{}\n", GameTime::Now().ToLocalTime().Format("MM/dd/yyyy HH:mm:ss"),
                    LogFiles::names[file], condition, stackTrace);
    ReportFailureOf([&] { GetFiles().Write(file, entry); });
}

void LogManager::OutPutRecordLog(std::string_view condition)
{
    ReportFailureOf([&] { GetFiles().Write(LogFiles::recordFile, condition); });
}

std::optional<std::vector<LogFiles::Path>> LogManager::GetLogZipFiles()
{
    std::optional<std::vector<LogFiles::Path>> files;
    ReportFailureOf([&] { files = GetFiles().GetLogZipFiles(); });
    return files;
}

void LogManager::DeleteLogZipFiles()
{
    ReportFailureOf([] { GetFiles().DeleteLogZipFiles(); });
}

// The report stays out of the files, or an unwritable folder would have it report itself for ever.
void LogManager::ReportFailureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::filesystem::filesystem_error& error) {
        reportingFailure = true;
        Guard("log console", [&] { LogException(error); });
        reportingFailure = false;
    }
}

} // namespace qb
