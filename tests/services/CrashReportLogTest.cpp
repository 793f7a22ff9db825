#include "services/CrashReportLog.h"

#include "services/FireBaseManager.h"
#include "services/SDKManager.h"
#include "services/TouTiaoSDK.h"
#include "support/SdkTest.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CrashReportLogTest = SdkTest;

TEST_F(CrashReportLogTest, AReportCarriesReleaseUserAndBreadcrumb)
{
    CrashReportLog::SetRelease("1.2.3");
    CrashReportLog::SetUserId("77");
    // The second argument becomes the breadcrumb, the first the message of the report.
    CrashReportLog::Error("Broken", "Before");
    EXPECT_THAT(Events("crashes.jsonl"),
                ElementsAre(R"(error {"message":"Broken","time":"2027-01-15T08:00:00Z","release":"1.2.3","user":"77",)"
                            R"("breadcrumb":{"timestamp":"2027-01-15T08:00:00","message":"Before"}})"));
}

TEST_F(CrashReportLogTest, LoggedErrorsAreReportedWithoutRepeats)
{
    Await(SDKManager::Init());
    Log::Warning("ordinary");
    // Three errors but two different texts, so two reports; the warning before them leaves none.
    for (const char* fault : {"fault A", "fault A", "fault B"})
        Log::Error("{}", fault);
    ExpectError("fault");
    EXPECT_THAT(Events("crashes.jsonl"), ElementsAre(HasSubstr("fault A"), HasSubstr("fault B")));
}

TEST_F(CrashReportLogTest, TroubleWithRemoteConfigIsReportedAndTheStepPasses)
{
    struct Service : RemoteConfigService {
        // Throws on the call itself, before there is a Step to await, so the caller must catch
        // that too.
        Step<std::string> CheckDependencies() override { throw std::runtime_error("broken"); }
    } service;
    Await(FireBaseManager::InitAndSync());
    Port<RemoteConfigService>::Provide(scope, service);
    Await(FireBaseManager::InitAndSync());
    EXPECT_THAT(Events("crashes.jsonl"), ElementsAre(HasSubstr("Could not resolve all"), HasSubstr("Error: broken")));
}

TEST_F(CrashReportLogTest, TheAttributionPluginIsStartedFirstAndGetsObjects)
{
    struct Plugin : AttributionPlugin {
        void Call(std::string_view operation, const Json::Array& arguments) override
        {
            // One string holds both name and arguments, so a single comparison covers order and
            // content.
            calls.push_back(std::string(operation) + Json(arguments).Dump());
        }
        std::vector<std::string> calls;
    } plugin;
    Port<AttributionPlugin>::Provide(scope, plugin);
    TouTiaoSDK::Instance().OnEventCustom("level", R"({"id": 3})");
    // "3" is valid JSON but no object. It must be refused before the plugin hears of it, which is
    // why calls ends with two entries.
    EXPECT_THROW(TouTiaoSDK::Instance().OnEventCustom("level", "3"), JsonError);
    EXPECT_THAT(plugin.calls, ElementsAre("onInit[]", R"(onEventCustom["level",{"id":3}])"));
}

} // namespace
} // namespace qb
