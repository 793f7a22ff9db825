/*
 * Hands traced events to the SDK, passing them first through one shared HoldBack that listens to
 * both a stream of records and the login signal. Submit feeds the stream; after a login, events go
 * straight on to the public TraceEvent. User properties and attribution events bypass HoldBack.
 */
#include "services/analytics/DataAnalysis.h"

#include "core/config/ConfigManager.h"
#include "services/sdk/VLAnalytics.h"
#include "services/sdk/VLSdk.h"

#include <vector>

namespace qb {

namespace {

constexpr int channels = VLDataChannelType::FACEBOOK | VLDataChannelType::THINKINGGAME | VLDataChannelType::BI |
                         VLDataChannelType::GOOGLE_ANALYTICS;

// Keeps events until the first login, though never more than one group of them.
class HoldBack {
public:
    // Views into text that is cleared or destroyed once Submit returns, so an event that waits is
    // copied into a Waiting.
    struct Content {
        std::string_view eventName;
        std::string_view paramsJson;
    };

    HoldBack()
    {
        eventSubject.Subscribe(scope, [this](const Content& event) { Add(event); });
        sdkInitialized.Subscribe(scope, [this] {
            isHolding = false;
            Release();
        });
    }

    // Every traced record, in the order traced.
    Subject<Content> eventSubject;
    Subject<> sdkInitialized;

private:
    void Add(const Content& event)
    {
        if (!isHolding) {
            Release();
            DataAnalysis::TraceEvent(event.eventName, event.paramsJson);
            return;
        }
        waiting.push_back({std::string(event.eventName), std::string(event.paramsJson)});
        // The 100th waiting event sends the whole group even without a login; holding then goes on
        // with an empty list.
        if (waiting.size() == groupSize)
            Release();
    }

    static constexpr std::size_t groupSize = 100;

    void Release()
    {
        // The list is emptied before the first hand-over, so an event added meanwhile cannot
        // disturb the loop.
        for (const Waiting& event : std::exchange(waiting, {}))
            DataAnalysis::TraceEvent(event.eventName, event.paramsJson);
    }

    struct Waiting {
        std::string eventName;
        std::string paramsJson;
    };
    std::vector<Waiting> waiting;
    bool isHolding = true;
    // Declared last and so destroyed first, while the members that the handlers use still exist.
    Scope scope;
};

} // namespace

void DataAnalysis::Initialize()
{
    Global<HoldBack>();
}

void DataAnalysis::TraceEvent(std::string_view eventName, std::string_view paramsJson)
{
    VLSdk::Instance().TraceData(eventName, paramsJson, channels);
}

void DataAnalysis::UserSet(UserTraceType type, std::string_view paramsJson)
{
    // The cast goes by number, so both enums must keep matching values.
    VLThinkingGame::Instance().UserSet(static_cast<VLUserTraceType>(type), paramsJson);
}

void DataAnalysis::AdjustEvent(int index)
{
    VLAdjust::Instance().trackEvent(ConfigManager::GetAnalysisAdjustToken(index));
}

Subject<>& DataAnalysis::SdkInitialized()
{
    return Global<HoldBack>().sdkInitialized;
}

void DataAnalysis::Submit(std::string_view eventName, std::string_view paramsJson)
{
    Global<HoldBack>().eventSubject.Emit({eventName, paramsJson});
}

std::string& DataAnalysis::KeptText()
{
    static std::string text;
    return text;
}

} // namespace qb
