#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// The game's only way to the crash-report service. A report is for those who watch the game in the field, and covers
// ordinary mishaps such as a dead server; a fault of the program itself belongs in `Log::Error`.
class CrashReportLog {
public:
    static void Error(std::string_view msg);
    // As above, with `msg2` as a breadcrumb.
    static void Error(std::string_view msg, std::string_view msg2);
    static void Info(std::string_view msg);

    // These two go with every later report.
    static void SetRelease(std::string_view appVersion);
    static void SetUserId(std::string_view playerId);
};

struct CrashReport {
    enum class Level { Info, Error };
    struct Breadcrumb {
        std::string timestamp;
        std::string message;
    };

    Level level = Level::Error;
    std::string message;
    std::optional<Breadcrumb> breadcrumb;
    std::string release;
    std::string userId;
};

// The platform's crash-report client, plugged into `Port<CrashReporter>`. Without one, reports are dropped.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void Send(const CrashReport& report) = 0;
};

} // namespace qb
