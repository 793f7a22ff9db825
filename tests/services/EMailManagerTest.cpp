/*
 * Follows mails from the server's store through the manager to the player's balance. Tests put
 * mails into the store, fetch them, claim, and compare the player's data, the manager's list and
 * the store. The rules behind it are that a mail pays at most once, that a bad reward or a bad
 * targeting harms nothing else, and that claimed or expired mails vanish. A claim is remembered in
 * the player's record before the server knows of it, so tests flush before they look at the store
 * again.
 */
#include "services/EMailManager.h"

#include "core/data/SceneManager.h"
#include "support/RulesTest.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EMailManagerTest : RulesTest {
    EMailManagerTest()
    {
        Load();
        Login();
    }

    // Overwrites any send time in the mail with now less secondsAgo, and gives back the id that
    // the store assigned, which is needed for the claim.
    static std::string Send(EMailResult mail, double secondsAgo = 0)
    {
        mail.sendTime = GameTime::Now().AddSeconds(-secondsAgo);
        return Store().SendMail("ann", std::move(mail));
    }

    // Mails have to be in the store before this is called. The list arrives with a delay, so time
    // has to pass and the store's work has to be flushed before a test can look at it.
    void Fetch()
    {
        mails.Initialize();
        RunSeconds(2.1);
        Flush();
    }

    EMailManager& mails = EMailManager::Instance();
};

TEST_F(EMailManagerTest, TargetingHidesOnlyItsOwnMail)
{
    // Left open on purpose, for the row below to close. With version 1.0 that row reads
    // {"version": "1.0", "os": "other", "scene": "event"}: the exact version outweighs the foreign
    // os, but the scene still counts.
    const std::string version = R"({"version": ")" + AppVersion();
    const std::tuple<std::string, bool, bool> cases[] = {
        // The targeting, and whether the mail shows in the main scene and in the event scene.
        {"", true, true},
        {"null", true, true},
        {R"({"minVersion": "0.1", "maxVersion": "99.0", "os": "android"})", true, true},
        {R"({"minVersion": "99.0"})", false, false},
        {R"({"maxVersion": "0.1"})", false, false},
        {R"({"maxVersion": "soon"})", false, false},
        {R"({"os": "other"})", false, false},
        {R"({"version": "0.1"})", false, false},
        {version + R"(", "os": "other", "scene": "event"})", false, true},
        {R"({"scene": "main"})", true, false},
        {"{broken", false, false},
        {R"({"requireGen": []})", false, false},
    };
    for (const auto& [extra, inMain, inEvent] : cases) {
        for (const bool event : {false, true}) {
            SceneManager::Instance().currentScene = event ? SceneType::EventScene : SceneType::MainScene;
            // Mail b has no targeting and has to show every time, which is the 1 in the sum.
            // {"scene": "main"} thus gives 2 unread in the main scene and 1 in the event scene.
            mails.HandleData({{.mailId = "a", .sendTime = GameTime::Now(), .extra = extra},
                              {.mailId = "b", .sendTime = GameTime::Now()}});
            EXPECT_EQ(mails.GetUnreadCount(), 1 + (event ? inEvent : inMain)) << extra;
        }
    }
}

TEST_F(EMailManagerTest, AClaimPassesOverMalformedRewardsAndPaysOnce)
{
    // "many" is no number and "nonsense" has no amount at all. Both are skipped, and the coupons
    // behind them are still paid.
    const std::string id = Send({.rewards = {"addToGems|5", "addToGems|many", "nonsense", "addToCoupon|2"}});
    Fetch();
    EXPECT_TRUE(mails.unreadStatus.Get());
    const int gems = data.gem.Get(), coupons = data.coupon.Get();

    mails.ClaimReward(id);
    mails.ClaimReward(id);
    // The server has not heard of it yet, and the same list comes again.
    mails.HandleData(Store().Mails("ann"));
    mails.ClaimReward(id);
    Flush();

    EXPECT_EQ(data.gem.Get(), gems + 5);
    EXPECT_EQ(data.coupon.Get(), coupons + 2);
    EXPECT_THAT(mails.GetEMailList(), IsEmpty());
    EXPECT_THAT(record->ignoreEmailList, ElementsAre(id));
    EXPECT_THAT(Store().Mails("ann"), IsEmpty());
}

TEST_F(EMailManagerTest, AClaimRefusesAmountsOfNothingLessOrBeyondAnyRewardAndSaysSo)
{
    // Far too many digits for any number type, and long enough to flood the log if it were quoted
    // in full.
    const std::string huge = "addToGems|" + std::string(100'000, '9');
    const std::vector<std::string> refused{"addToGems|-1000000",
                                           "addToGems|0",
                                           "addToGems|2147483647",
                                           "addToCoupon|-2",
                                           "profit|1|-5|99999999",
                                           "profitExt|0|2|99999999",
                                           "profit|0|1",
                                           "offlineRevenue|-3",
                                           "offlineRevenue|0",
                                           "addGold|-5e9",
                                           "addGold|0",
                                           "product|-60",
                                           "addToCard|1|-4",
                                           "addToBox|1|-1",
                                           "addToBox|2|1000000",
                                           "addMultipleIncome|-2",
                                           "reducePrestigeCost|-1",
                                           "reduceUpgradeGenCost|0|2",
                                           "addBuffGroup|-1",
                                           huge};
    std::vector<std::string> rewards = refused;
    // Stands last, so its 5 gems prove that the refusals before it did not end the claim.
    rewards.push_back("addToGems|5");
    const std::string id = Send({.rewards = rewards});
    Fetch();
    const int gems = data.gem.Get(), coupons = data.coupon.Get(), multiple = data.multipleIncomeA.Get();
    const std::int64_t offline = data.offlineRevenue.Get();
    const double gold = Gold();
    const int boxes = record->normalBoxCount + record->gemBoxCount;
    std::string log;
    // Subscribed after the fetch, so the log holds just what the claim writes.
    Log::Messages().Subscribe(scope, [&](LogLevel, std::string_view message) { log += std::string(message) + "\n"; });

    mails.ClaimReward(id);
    EXPECT_EQ(data.gem.Get(), gems + 5);
    EXPECT_EQ(data.coupon.Get(), coupons);
    EXPECT_EQ(data.multipleIncomeA.Get(), multiple);
    EXPECT_EQ(data.offlineRevenue.Get(), offline);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(record->normalBoxCount + record->gemBoxCount, boxes);
    EXPECT_THAT(record->timeProfits, IsEmpty());
    // Every refusal must be named, but the first 40 characters are enough. The limit on the whole
    // log makes sure that the huge amount was cut.
    for (const std::string& reward : refused)
        EXPECT_THAT(log, testing::HasSubstr(fmt::format("\"{}", reward.substr(0, 40)))) << reward;
    EXPECT_LT(log.size(), 10'000u);
}

TEST_F(EMailManagerTest, AMailThatTheServerKnowsAsClaimedPaysNothing)
{
    const std::string id = Send({.rewards = {"addToGems|5"}});
    // The server learns of the claim before the player's record does, as after a claim on another
    // device.
    Store().MarkMailClaimed("ann", id);
    Fetch();
    const int gems = data.gem.Get();
    mails.ClaimReward(id);
    EXPECT_EQ(data.gem.Get(), gems);
    EXPECT_THAT(mails.GetEMailList(), IsEmpty());
}

TEST_F(EMailManagerTest, AnExpiredMailIsRemovedUnseen)
{
    // One second past the time limit.
    Send({.title = "Old"}, Misc().mailTimeout + 1);
    Fetch();
    Flush();
    EXPECT_FALSE(mails.unreadStatus.Get());
    EXPECT_THAT(Store().Mails("ann"), IsEmpty());
    // Unlike a claim, an expiry leaves no id in the player's record.
    EXPECT_THAT(record->ignoreEmailList, IsEmpty());
}

} // namespace
} // namespace qb
