#pragma once

#include "local/sdk/JsonLinesFile.h"
#include "services/CrashReportLog.h"

namespace qb::local {

// A crash-report client that sends nothing anywhere: each report is a line of a file, as the event "error" or "info".
class LocalCrashReporter : public CrashReporter {
public:
    explicit LocalCrashReporter(std::filesystem::path path) : file(std::move(path)) {}

    void Send(const CrashReport& report) override;

private:
    JsonLinesFile file;
};

} // namespace qb::local
