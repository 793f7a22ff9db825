#pragma once

#include "engine/reactive/Event.h"
#include "services/analytics/ParameterBase.h"

#include <concepts>

namespace qb {

enum class UserTraceType { USER_SET, USER_SETONCE, USER_ADD };

// The single way out for analytics. It turns a record of services/analytics/ into an event, holds events back until
// the SDK's first login, and hands each to the SDK once, in the order in which they were traced. A sender never hears
// of a failure.
class DataAnalysis {
public:
    // Starts holding events back. Tracing the first record does so too.
    static void Initialize();

    template <std::derived_from<analytics::ParameterBase> Record>
    static void TraceEvent(const Record& parameter)
    {
        // Written into the room of the last record, unless a record is traced while another is handed on.
        std::string& kept = KeptText();
        if (kept.empty()) {
            parameter.ToJson(kept);
            Submit(Record::eventName, kept);
            kept.clear();
        } else {
            Submit(Record::eventName, parameter.ToJson());
        }
    }

    // Hands one event to the SDK at once.
    static void TraceEvent(std::string_view eventName, std::string_view paramsJson);

    // User properties are not held back.
    template <class Record>
    static void UserSet(UserTraceType type, const Record& parameter) requires requires
    {
        parameter.ToJson();
    }
    {
        UserSet(type, parameter.ToJson());
    }

    static void UserSet(UserTraceType type, std::string_view paramsJson);

    // Sends, at once, the attribution event whose token is in row `index` of "analysis_adjust.json".
    static void AdjustEvent(int index);

    // Emitted at every successful SDK login; the first lets the waiting events go.
    static Subject<>& SdkInitialized();

private:
    static void Submit(std::string_view eventName, std::string_view paramsJson);
    static std::string& KeptText();
};

} // namespace qb
