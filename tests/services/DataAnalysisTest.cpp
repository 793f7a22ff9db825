/*
 * Checks the analytics events from record to wire: how a record turns into JSON, which fields are
 * added from the player's data, and when events leave. Trace events wait in a queue until enough
 * have gathered or a login succeeds, while user properties and attribution go out without one.
 * Events() reads back what was sent, in order.
 */
#include "services/analytics/DataAnalysis.h"

#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "services/SDKManager.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/CardEvents.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/CoffeeEvents.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/EventSceneEvents.h"
#include "services/analytics/QuestEvents.h"
#include "services/analytics/SettingsEvents.h"
#include "services/analytics/StartupEvents.h"
#include "services/analytics/StoreEvents.h"
#include "support/FactoryTables.h"
#include "support/SdkTest.h"

namespace qb {
namespace {

using namespace analytics;
using testing::ElementsAre;
using testing::StartsWith;
using DataAnalysisTest = SdkTest;

TEST_F(DataAnalysisTest, WritesParametersInTheirOrder)
{
    const std::pair<std::string, std::string_view> cases[] = {
        {TutorialStep{.step = 3, .sub_step = 2}.ToJson(), R"({"step":3,"sub_step":2})"},
        {DataHUDButtonTap{}.ToJson(), "{}"},
        {LoadingError{}.ToJson(), R"({"err_type":null})"},
        {LoadingError{.err_type = "a\"b"}.ToJson(), R"({"err_type":"a\"b"})"},
        {UnlockGen{.prestige_id = 4, .gen_id = 9, .is_first_time = true, .scene_name = "S", .resource_id = 2}.ToJson(),
         R"({"prestige_id":4,"gen_id":9,"is_first_time":true,"scene_name":"S","resource_id":2})"},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(json, expected);
    // The value is a float. Widened to double it would print as 0.10000000149, and the comma in
    // the expected text makes sure that the digits end after 0.1.
    EXPECT_THAT(UserStatus{.unloading_time = 0.1f}.ToJson(), testing::HasSubstr(R"("unloading_time":0.1,)"));
}

TEST_F(DataAnalysisTest, ARecordWrittenIntoTheRoomOfTheLastReadsTheSame)
{
    // Starts full of other text and is passed from record to record, so anything left over from a
    // longer predecessor would show up in the comparison.
    std::string room = std::string(200, 'x');
    const auto same = [&room](const auto& record) {
        record.ToJson(room);
        EXPECT_EQ(room, record.ToJson());
    };
    same(TutorialStep{.step = 3, .sub_step = 2});
    same(DataHUDButtonTap{});
    same(LoadingError{});
    // The byte \xff is not valid UTF-8. Both ways of writing must treat it alike, whatever they
    // make of it.
    same(LoadingError{.err_type = "a text longer than a short string, with \"quotes\" and \xff"});
    same(UserStatus{.unloading_time = 0.1f});
    same(AdViewSuccess{.from = "vip"});
    same(UnlockGen{.prestige_id = 4, .gen_id = 9, .is_first_time = true, .scene_name = "S", .resource_id = 2});
    const Text none;
    // The second list repeats names, and the values include NaN, which JSON cannot express. Only
    // agreement between the two ways is asked for.
    for (const std::string_view names : {"a, b, c, d, e", "a, b, a, c, b"}) {
        const auto parameters = {Parameter(1.5), Parameter(std::nanf("")), Parameter(none), Parameter(false),
                                 Parameter(-7)};
        Parameter::ToJson(names, parameters, room);
        EXPECT_EQ(room, Parameter::ToJson(names, parameters)) << names;
    }
}

TEST_F(DataAnalysisTest, CommonFieldsComeFromTheCentreBeingPlayed)
{
    DataManager& data = DataManager::Instance();
    // The two records differ on purpose: prestige_id must be the 3 of the record being played, not
    // this 7, while the round and the resource come from the event data kept here.
    data.mainUserData = std::make_shared<UserData>();
    data.mainUserData->prestige_index = 7;
    data.mainUserData->event_sceneData = EventSceneData{.roundId = 12, .resourceId = 2};
    data.userData = std::make_shared<UserData>();
    data.userData->prestige_index = 3;
    data.userData->history_max_generator_id = 5;
    data.userData->generators = {{1, 4, 4}, {2, 1, 1}, {3, 0, 0}};
    SceneManager::Instance().currentScene = SceneType::EventScene;

    EXPECT_EQ(
        AdViewSuccess{.from = "vip"}.ToJson(),
        R"({"maxgen_id":5,"gen_id":2,"prestige_id":3,"from":"vip","scene_name":"EventScene_12","resource_id":2})");
}

TEST_F(DataAnalysisTest, HoldsEventsBackUntilTheFirstLoginAndSendsEachOnce)
{
    std::vector<std::string> expected;
    for (int step = 0; step < 150; ++step) {
        DataAnalysis::TraceEvent(TutorialStep{.step = step});
        expected.push_back(fmt::format(R"(TutorialStep {{"step":{},"sub_step":0}})", step));
        // Nothing leaves for steps 0 to 98. The hundredth event sends all 100 together, and the 50
        // after it are held again.
        ASSERT_EQ(Events().size(), step < 99 ? 0 : 100) << step;
    }
    Sdk().Script("login", "fail");
    // A failed login sends nothing, but its own loading and login events join the queue behind the
    // 50.
    FailureOf(SDKManager::Init());
    EXPECT_EQ(Events().size(), 100);

    // The second Init does not repeat the InstallSDK step, and LoginSDKAgain adds just a Login
    // event. With the 150 steps and the final tap that makes 157 events, none of them twice.
    Await(SDKManager::Init());
    Await(SDKManager::LoginSDKAgain());
    DataAnalysis::TraceEvent(DataHUDButtonTap{});
    expected.insert(expected.end(),
                    {R"(LoadingStep {"load_step":"InstallSDK"})", R"(LoadingStep {"load_step":"LoginSDK"})",
                     R"(Login {"sucess":false})", R"(LoadingStep {"load_step":"LoginSDK"})", R"(Login {"sucess":true})",
                     R"(Login {"sucess":true})", "DataHUDButtonTap {}"});
    EXPECT_EQ(Events(), expected);
}

TEST_F(DataAnalysisTest, UserPropertiesGoOutBeforeAnyLogin)
{
    DataAnalysis::UserSet(UserTraceType::USER_ADD, RatingCount{.user_rating_count = 1});
    // The user_set that follows the user_add was not asked for by the test; it carries the
    // graphics properties.
    RunFrames();
    EXPECT_THAT(Events(),
                ElementsAre(R"(user_add {"user_rating_count":1})", StartsWith(R"(user_set {"vl__graphics_)")));
}

TEST_F(DataAnalysisTest, AttributionSendsOnlyTokensThatTheTableHas)
{
    FactoryTables().Replace("analysis_adjust.json", R"({"1": {"id": 1, "and_token": "abc"}})").Load();
    // The table has id 1 alone, so this call must leave no trace.
    DataAnalysis::AdjustEvent(2);
    DataAnalysis::AdjustEvent(1);
    EXPECT_THAT(Events(), ElementsAre(R"(attribution {"token":"abc"})"));
}

TEST_F(DataAnalysisTest, TheUserInfoIsThatOfTheMainRecord)
{
    SDKManager::StoreSession({.Ywid = "77"});
    // An empty record is the one being played, so the level 3 and the VIP level 2 can only come
    // from the main record. Two purchases also make the user a paying one.
    DataManager::Instance().userData = std::make_shared<UserData>();
    DataManager::Instance().mainUserData =
        std::make_shared<UserData>(UserData{.prestige_index = 3, .iap_purchase_count = 2});
    SDKManager::LogUserInfoUpdate();
    EXPECT_THAT(Events(), ElementsAre(R"(vl__user_info {"server_id":"Sandbox","user_id":"77","user_name":"user:77",)"
                                      R"("user_level":"3","user_vip_level":"2","is_paid_user":true})"));
}

} // namespace
} // namespace qb
