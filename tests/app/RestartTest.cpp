/*
 * Tests the ways in which the game starts again inside a running engine: a rebuild, a reboot and a
 * reload. Each test begins with 40 gems on the same save and tells by the gems and by
 * prestige_index what was kept. OweGems leaves two gems owing, which must be paid exactly once
 * across a restart.
 */
#include "app/AppCenter.h"
#include "core/data/DataManager.h"
#include "core/foundation/Settings.h"
#include "economy/OwedRewards.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "local/server/BuiltInServer.h"
#include "services/SDKManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

struct Restart : GameTest {
    Restart()
    {
        Launch("tests/saves/early.json");
        Data().gem.Set(40);
        Play("wait 2");
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static void OweGems()
    {
        OwedRewards::Owe([] { Data().AddGem(2); });
    }
};

TEST_F(Restart, ARebuildGainsOneLevelHoweverOftenItIsAskedFor)
{
    // Eight requests half a second apart must raise prestige_index only from 1 to 2, and 40 gems
    // with the 2 owed make 42. The second launch shows that this was also stored.
    OweGems();
    for (int tap = 0; tap < 8; ++tap) {
        Restarts::Get().RebuildGame();
        Play("wait 0.5");
    }
    Play("ready\nexpect prestige_index == 2\nexpect gem == 42");
    CloseGame();
    Launch();
    Play("expect prestige_index == 2\nexpect gem == 42");
}

TEST_F(Restart, ARebootAndAReloadKeepWhatWasOwedAndLeaveNothingBehind)
{
    const auto topLevelObjects = [] { return Scene::Get().Root().ChildCount(); };
    const int before = topLevelObjects();
    // Each pass owes two gems more, so the end is 40 + 2 + 2 = 44.
    for (const auto restart : {&Restarts::RebootGame, &Restarts::ReloadGame}) {
        OweGems();
        (Restarts::Get().*restart)();
        EXPECT_FALSE(Restarts::Get().IsLoadOver());
        Play("ready\nwait 0.1");
        EXPECT_EQ(topLevelObjects(), before);
    }
    Play("expect gem == 44");
}

TEST_F(Restart, AFailedRebootOffersItsRetry)
{
    // The game host answers 503 until this scope is cleared, so the first retry fails as well and
    // has to offer the button again.
    Scope outage;
    Http::Mount(outage, std::string(Settings::builtInGameHost),
                [](auto&, auto) { return HttpResponse{.status = 503}; });
    Restarts::Get().RebootGame();
    Play("until RetryButton\ntap RetryButton\nwait 0.1\nuntil RetryButton");
    outage.Clear();
    Play("tap RetryButton\nready\nexpect gem == 40");
}

TEST_F(Restart, AFailedRebuildSavesNothingAndRebootsIntoTheLastWholeRecord)
{
    Restarts::Get().RebuildGame();
    // Spoils the record while the rebuild is under way, so that one of its steps fails. Had the
    // rebuild saved anything by then, the reboot would not find prestige_index at 1.
    Data().userData->offline_cache = "broken";
    Play("until RetryButton\ntap RetryButton\nready\nexpect prestige_index == 1\nexpect gem == 40");
    ExpectError("step");
}

TEST_F(Restart, AForcedUpdateMetInARebootShowsItsNotice)
{
    Global<local::BuiltInServer>().Server().Store().ForceUpdate(SDKManager::SDK_Ywid(), AppVersion());
    Restarts::Get().RebootGame();
    Play("until \"Update\"\ntap \"Update\"");
}

} // namespace
} // namespace qb
