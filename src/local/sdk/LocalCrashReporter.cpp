/*
 * Turns a crash report into a JSON object, stamped with the UTC time of sending, and writes it to
 * the file.
 */
#include "local/sdk/LocalCrashReporter.h"

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"

namespace qb::local {

void LocalCrashReporter::Send(const CrashReport& report)
{
    Json data = Json::Object{
        {"message", report.message},
        {"time", DateTime::FromTicks(Time::UtcTicks(), DateTimeKind::Utc).ToString()},
        {"release", report.release},
        {"user", report.userId},
    };
    // A report without a breadcrumb gets no such key, rather than a null.
    if (const auto& crumb = report.breadcrumb)
        data.Set("breadcrumb", Json::Object{{"timestamp", crumb->timestamp}, {"message", crumb->message}});
    // Levels other than Error all become "info".
    file.Write(report.level == CrashReport::Level::Error ? "error" : "info", data);
}

} // namespace qb::local
