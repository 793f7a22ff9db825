/*
 * Plays absences from the game and checks, in seconds of income, what the offline panel credits
 * for them. The fixture notes the income per second and the gold at the start. A test goes away,
 * answers the panel through Play scripts, and ExpectPaid compares the gold gained since the
 * previous check, so the checks within a test form a chain and their order matters. Derived
 * fixtures repeat this against a server with its own clock and on the event save.
 */
#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/Settings.h"
#include "economy/offers/AdDoubleManager.h"
#include "engine/net/Http.h"
#include "local/server/GameServer.h"
#include "local/server/ServerSecret.h"
#include "logistics/model/MapManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

constexpr double hour = 3600;

class OfflinePanelTest : public GameTest {
protected:
    explicit OfflinePanelTest(std::string_view save = "tests/saves/early.json")
    {
        Launch(save);
        Play("wait 2");
        Data().gem.Set(50);
        income = DataHelper::Instance().GetProductPerSecond();
        mark = Gold();
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static double Gold() { return Data().gold.Get().ToDouble(); }

    void ComeBackAfter(int seconds) { Play(fmt::format("away {}\nuntil OfflinePanel\nwait 1.5", seconds)); }

    // The centre also earns during the few seconds for which the test plays.
    void ExpectPaid(double seconds, double playing = 30)
    {
        // The band runs from half a second under seconds to half a second over seconds + playing:
        // ExpectPaid(600) accepts 599.5 to 630.5, which leaves room for 30 s of ordinary earnings.
        // The exchange moves mark to the present gold, so the next call sees what came after this
        // one.
        EXPECT_NEAR((Gold() - std::exchange(mark, Gold())) / income, seconds + playing / 2, playing / 2 + 0.5);
        EXPECT_EQ(Data().offlineCache.Get().ToDouble(), 0);
    }

    double income = 0;
    double mark = 0;
};

TEST_F(OfflinePanelTest, AnAbsenceIsPaidOnceUpToTheCapAndAClockSetBackPaysNothing)
{
    Play("away 10\nwait 0.1");
    ExpectPaid(10, 6);
    Play("away -86400\nwait 0.1");
    ExpectPaid(0, 6);

    ComeBackAfter(600);
    Play("until \"10 min\" 0\ntap ClaimButton");
    Tries("tap ClaimButton");
    Play("wait 3");
    ExpectPaid(600);

    ComeBackAfter(3 * 86400);
    Play("until \"3 d\" 0\nback\nwait 3");
    ExpectPaid(2 * hour);
}

// The game against a server whose clock is its own, as a real one's is: when the device's date moves, the server's time
// goes on as before.
class OfflineWithServerTest : public OfflinePanelTest {
protected:
    OfflineWithServerTest()
    {
        // The base constructor has already launched the game, so the server joins one in progress.
        // Its time is start plus the real seconds since, which clock.Shift must leave alone.
        const std::int64_t start = GameTime::Now().UnixSeconds();
        const double realStart = clock.RealSeconds();
        server.emplace(folder.Path() / local::ServerStore::fileName, Settings::Get(),
                       local::ServerSecret::In(folder.Path()), [this, start, realStart] {
                           return DateTime::FromUnixSeconds(static_cast<double>(start) + clock.RealSeconds() -
                                                            realStart);
                       });
        Http::Mount(
            scope, std::string(Settings::builtInGameHost),
            [this](const HttpRequest& request, std::string_view path) { return server->Handle(request, path); });
    }

    std::optional<local::GameServer> server;
};

TEST_F(OfflineWithServerTest, MovingTheClockBackAndForthPaysNoAbsenceAndARealOneOnce)
{
    const auto toggle = [this](std::string_view wait) {
        for (int times = 0; times < 3; ++times) {
            clock.Shift(2 * 3600);
            Play(wait);
            EXPECT_FALSE(Tries("until OfflinePanel 0")) << times;
            clock.Shift(-2 * 3600);
            Play(wait);
        }
    };
    toggle("wait 4");
    // Six waits of 4 s make 24 s of play, within the 30 allowed, while two hours credited even
    // once would add 7200.
    ExpectPaid(0, 30);

    ComeBackAfter(600);
    Play("until \"10 min\" 0\ntap ClaimButton");
    Tries("tap ClaimButton");
    Play("wait 3");
    ExpectPaid(600);

    // A video credits an absence silently, but still only the time that passed. It doubles the income meanwhile.
    Play("tap Menu/Video\nwait 0.5\ntap WatchButton\nwait 0.2");
    toggle("wait 0.2");
    Play("wait 5");
    ExpectPaid(0, 2 * 10);
}

// With no server of its own to ask, the game has only the device's date; still, going back and forth between two dates
// pays the time between them once.
TEST_F(OfflinePanelTest, ADateMovedBackAndForthBetweenStartsPaysItsSpanOnce)
{
    int panels = 0;
    for (int times = 0; times < 3; ++times) {
        // The date changes while the game is closed, so the next start sees the whole jump as an
        // absence. One start forward may be paid; the others cover the same two hours again.
        CloseGame();
        clock.Shift(2 * 3600);
        Launch();
        if (Tries("until OfflinePanel 3")) {
            ++panels;
            Play("back\nwait 1");
        }
        CloseGame();
        clock.Shift(-2 * 3600);
        Launch();
        EXPECT_FALSE(Tries("until OfflinePanel 3")) << times;
    }
    EXPECT_EQ(panels, 1);
}

TEST_F(OfflinePanelTest, WhatThePanelShowsIsPaidOnceWhenTheGameIsClosedOnIt)
{
    ComeBackAfter(600);
    Play("tap BuyButton");
    EXPECT_FALSE(Tries("tap BuyButton"));
    // The purchase triples 600 s to 1800 and takes 20 of the 50 gems. The first start pays without
    // a claim, and the second must find nothing left.
    for (const double paid : {1800, 0}) {
        CloseGame();
        Launch();
        ExpectPaid(paid);
    }
    EXPECT_EQ(Data().gem.Get(), 30);

    ComeBackAfter(600);
    Play("tap ClaimButton");
    CloseGame();
    Launch();
    ExpectPaid(600);
}

TEST_F(OfflinePanelTest, WhatThePanelShowsIsPaidOnceWhenTheGameIsKilledOnIt)
{
    ComeBackAfter(600);
    Play("tap BuyButton");
    // Storing the record and restarting without CloseGame stands for a kill: the payment has to
    // come from what was stored, not from anything that closing does.
    Data().SaveDataCache();
    RestartEngine();
    Launch();
    ExpectPaid(1800);
    CloseGame();
    Launch();
    ExpectPaid(0);
    EXPECT_EQ(Data().gem.Get(), 30);
}

TEST_F(OfflinePanelTest, AVideoOrACouponDoublesAndASkippedVideoClaimsThePlainAmount)
{
    ComeBackAfter(600);
    Play("tap WatchButton\nuntil VideoSheet 1\nback\ngone OfflinePanel 2\nwait 3");
    ExpectPaid(600);

    Data().AddCoupon(1);
    // The first pass spends the single coupon and shows no VideoSheet; the second has none left,
    // so the video plays. Either way 600 s become 1200.
    for (const bool byVideo : {false, true}) {
        ComeBackAfter(600);
        Play("tap WatchButton");
        EXPECT_EQ(Tries("until VideoSheet 0.1"), byVideo);
        Play("until ClaimTag 4\ntap ClaimButton\nwait 3");
        ExpectPaid(1200);
    }
}

TEST_F(OfflinePanelTest, TheManagerAndAFactorAddUpInEitherOrder)
{
    Data().noAd.Set(true);
    // A day away exceeds both caps. With the manager first, 10 h are doubled to 20; with the
    // doubling first, 2 h become 4, and the hire must still bring the amount on offer to 20.
    for (const bool hiresFirst : {true, false}) {
        Data().offlineManager.Set(false);
        ComeBackAfter(86400);
        Data().offlineManager.Set(hiresFirst);
        Play("tap NoAdButton");
        Data().offlineManager.Set(true);
        EXPECT_NEAR(Data().offlineCache.Get().ToDouble() / income, 20 * hour, 2);
        Play("tap ClaimButton\nwait 3");
        ExpectPaid(20 * hour);
    }
}

TEST_F(OfflinePanelTest, ExtraOfflineHoursCountWithTheManagerToo)
{
    Data().offlineRevenue.Set(2 * 3600);
    ComeBackAfter(3 * 86400);
    Play("until \"4 h\" 0\nuntil \"Keeps the crews earning for up to 12 hours.\" 0");
    EXPECT_NEAR(Data().offlineCache.Get().ToDouble() / income, 4 * hour, 2);
    Data().offlineManager.Set(true);
    EXPECT_NEAR(Data().offlineCache.Get().ToDouble() / income, 12 * hour, 2);
}

TEST_F(OfflinePanelTest, ABoostCountsUntilItEndsAndAnAbsenceDuringAVideoIsPaidSilently)
{
    AdDoubleManager::Instance().WatchAdVideo();
    ComeBackAfter(3600);
    Play("tap ClaimButton\nwait 3");
    // One video boosts for 1800 s, so the hour counts as 1800 * 2 + 1800 = 5400 s.
    ExpectPaid(1.5 * hour);

    Play("tap Menu/Video\nwait 0.5\ntap WatchButton\naway 86400\nwait 1");
    ExpectPaid(2 * hour);
    Play("gone VideoSheet 3\nwait 0.1\nuntil AdDoublePanel 0");
    EXPECT_GT(AdDoubleManager::LeftSeconds(), 0);
}

class EventOfflinePanelTest : public OfflinePanelTest {
protected:
    EventOfflinePanelTest() : OfflinePanelTest("tests/saves/event.json") {}
};

TEST_F(EventOfflinePanelTest, ThePackagePaysItsTwelveHoursWhetherBoughtOnThePanelOrBefore)
{
    ComeBackAfter(86400);
    // The package's effects are written by hand while the panel is open: ten extra hours on top of
    // two make twelve. The second absence begins with them in place.
    Data().SetPackageBuyNum(102, 1);
    Data().offlineRevenue.Set(10 * 3600);
    MapManager::Instance().AddMapDisplayName(MapManager::Display_Drone, false);
    EXPECT_NEAR(Data().offlineCache.Get().ToDouble() / income, 12 * hour, 2);
    Play("gone Manager_Button 0\ntap ClaimButton\nwait 3");
    ComeBackAfter(86400);
    EXPECT_NEAR(Data().offlineCache.Get().ToDouble() / income, 12 * hour, 2);
}

} // namespace
} // namespace qb
