#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/foundation/SystemTime.h"
#include "economy/buffs/BuffManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = 24 * hour;

struct OfflineBuff : GameTest {};

// Ten hours away with the two hours that every player has, and a buff of four more hours for three days that ends
// so many hours before the player comes back (below 0: it is still running then).
TEST_F(OfflineBuff, CountsForThePartOfTheAbsenceThatItCovered)
{
    const std::pair<std::int64_t, std::int64_t> cases[] = {// ends before the return, hours paid
                                                           {1, 6}, {5, 5}, {7, 3}, {9, 2}, {12, 2}, {-1, 6}};
    for (const auto& [endsBefore, paid] : cases) {
        SCOPED_TRACE(fmt::format("ends {} h before the return", endsBefore));
        Launch("tests/saves/early.json");
        const std::int64_t end = SystemTime::GetTime() + 10 * hour - endsBefore * hour;
        BuffManager::Instance().AddBuffData({"BuffAddOfflineTime", end - 3 * day, "14400|259200|-1"}, true);
        Play("wait 2\naway 36000\nuntil OfflinePanel");
        const double perSecond = DataHelper::Instance().GetProductPerSecond();
        EXPECT_NEAR(DataManager::Instance().offlineCache.Get().ToDouble() / perSecond, paid * hour, 60);
        // The panel's cap is what was paid for, where the absence ran past it (the buff ended the two seconds of the
        // first wait later than the hours).
        Play("wait 0.6");
        std::string cap;
        const Json screen = Play("screen");
        for (const Json& widget : screen["widgets"].AsArray())
            if (widget["text"].IsString() && widget["path"].AsString().ends_with("Manager_Time1/Value"))
                cap = widget["text"].AsString();
        ASSERT_TRUE(cap.ends_with(" h")) << cap;
        EXPECT_NEAR(std::stod(cap), paid, 0.01) << cap;
        // Once it has been counted, one that has run out is gone.
        if (endsBefore > 0)
            Play("wait 2\nexpect buffs.length == 0");
        CloseGame();
    }
}

// The same when the game was closed rather than sent to the background: the load that measures the absence still
// finds the buff that ran out while the game was closed.
TEST_F(OfflineBuff, CountsAfterTheGameWasClosedToo)
{
    const std::pair<std::int64_t, std::int64_t> cases[] = {// ends before the return, hours paid
                                                           {1, 6},
                                                           {7, 3},
                                                           {12, 2}};
    for (const auto& [endsBefore, paid] : cases) {
        SCOPED_TRACE(fmt::format("ends {} h before the return", endsBefore));
        Launch("tests/saves/early.json");
        const std::int64_t end = SystemTime::GetTime() + 10 * hour - endsBefore * hour;
        BuffManager::Instance().AddBuffData({"BuffAddOfflineTime", end - 3 * day, "14400|259200|-1"}, true);
        Play("wait 2");
        CloseGame();
        clock.Shift(10 * hour);
        Launch();
        Play("until OfflinePanel");
        const double perSecond = DataHelper::Instance().GetProductPerSecond();
        EXPECT_NEAR(DataManager::Instance().offlineCache.Get().ToDouble() / perSecond, paid * hour, 60);
        CloseGame();
    }
}

} // namespace
} // namespace qb
