#include "app/Game.h"
#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "engine/core/TemporaryFolder.h"
#include "play/SampleRecord.h"
#include "support/GameTest.h"

namespace qb {
namespace {

class IncomeTest : public GameTest, public testing::WithParamInterface<const char*> {};

// Rewards and offline earnings are sized by the worked-out rate, so it must be what the centre really pays.
TEST_P(IncomeTest, TenMinutesPayAllAlongAtTheWorkedOutRate)
{
    Launch(fmt::format("tests/saves/{}.json", GetParam()));
    const auto gold = [] { return DataManager::Instance().gold.Get().ToDouble(); };
    RunSeconds(60);
    const double start = gold();
    for (int minute = 0; minute < 10; ++minute) {
        const double before = gold();
        RunSeconds(60);
        EXPECT_GT(gold(), before) << minute;
    }
    EXPECT_NEAR((gold() - start) / (10 * DataHelper::Instance().GetProductPerMinute()), 1, 0.15);
}

INSTANTIATE_TEST_SUITE_P(SampleRecords, IncomeTest, testing::Values("early", "late"));

// Ten minutes of a game from the early record, on its own folder and clock, as the record would be stored then.
std::string RecordAfterTenMinutes(std::uint64_t seed)
{
    Log::PrintFrom(LogLevel::Error);
    const TemporaryFolder folder;
    SimulatedClock clock{1'800'000'000};
    Engine engine{clock, {.dataFolder = folder.Path(), .seed = seed}};
    StartGame();
    play::StartFromRecord("tests/saves/early.json");
    play::Player player{clock};
    EXPECT_TRUE(play::Command::Run(player, "ready")["ok"].AsBool());
    player.Wait(600);
    const Json record = play::Command::Run(player, "record")["record"];
    EXPECT_GT(DataManager::Instance().gold.Get().ToDouble(), 500);
    engine.Quit();
    return record.Dump();
}

// A fault that shows once must show again: the same seed plays the same game.
TEST(SameSeed, PlaysTheSameTenMinutes)
{
    EXPECT_EQ(RecordAfterTenMinutes(7), RecordAfterTenMinutes(7));
}

} // namespace
} // namespace qb
