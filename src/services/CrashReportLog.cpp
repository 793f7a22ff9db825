/*
 * Turns log calls into crash reports and hands them to the plugged-in reporter. Release and user
 * id are kept in one global context, which Send reads for each report.
 */
#include "services/CrashReportLog.h"

#include "engine/core/DateTime.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace qb {

namespace {

struct ReportContext {
    std::string release;
    std::string userId;
};

void Send(CrashReport::Level level, std::string_view message, std::optional<CrashReport::Breadcrumb> breadcrumb = {})
{
    // The context is read at sending time, so a report sent before SetRelease or SetUserId carries
    // an empty string in that field.
    const auto& context = Global<ReportContext>();
    if (CrashReporter* reporter = Port<CrashReporter>::Find())
        reporter->Send({level, std::string(message), std::move(breadcrumb), context.release, context.userId});
}

} // namespace

void CrashReportLog::Error(std::string_view msg)
{
    Send(CrashReport::Level::Error, msg);
}

void CrashReportLog::Error(std::string_view msg, std::string_view msg2)
{
    // The breadcrumb's time is in UTC, though the text has no zone mark.
    const std::string now = DateTime::FromTicks(Time::UtcTicks(), DateTimeKind::Utc).Format("yyyy-MM-dd'T'HH:mm:ss");
    Send(CrashReport::Level::Error, msg, CrashReport::Breadcrumb{now, std::string(msg2)});
}

void CrashReportLog::Info(std::string_view msg)
{
    Send(CrashReport::Level::Info, msg);
}

void CrashReportLog::SetRelease(std::string_view appVersion)
{
    Global<ReportContext>().release = appVersion;
}

void CrashReportLog::SetUserId(std::string_view playerId)
{
    Global<ReportContext>().userId = playerId;
}

} // namespace qb
