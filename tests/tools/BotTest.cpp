#include "play/bot/Bot.h"

#include "core/data/DataManager.h"
#include "economy/PrestigeManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Time.h"
#include "support/GameTest.h"

namespace qb {
namespace {

using BotTest = GameTest;

constexpr double minute = 60;

// The pace of the first hour: a new player who plays sensibly, by taps alone and without paying, learns the game in a
// few minutes, is never left for long with nothing to buy, and reaches the second centre in about half an hour.
TEST_F(BotTest, LearnsTheGameAndRebuildsWithinTheHourWithoutLongWaits)
{
    const double start = Time::Now();
    Launch();
    play::Bot bot(player);
    bot.Play(5 * minute, [] { return !TutorialManager::Instance().IsActive; });
    EXPECT_FALSE(TutorialManager::Instance().IsActive);
    EXPECT_LE(Time::Now() - start, 5 * minute);

    const auto hasRebuilt = [] { return PrestigeManager::Instance().Index.Get() > 1; };
    const play::Bot::Diary diary = bot.Play(45 * minute - (Time::Now() - start), hasRebuilt);
    ASSERT_TRUE(hasRebuilt());
    EXPECT_GE(Time::Now() - start, 20 * minute);
    EXPECT_LE(diary.longestWait, 3 * minute);
    // Nothing was bought and no video watched.
    EXPECT_EQ(DataManager::Instance().mainUserData->iap_purchase_count, 0);
    EXPECT_EQ(DataManager::Instance().mainUserData->ad_count, 0);
}

// A turn that ends a hair before the time is up lets the game run on, rather than coming round again at once.
TEST_F(BotTest, PlaysOnForAnyShareOfAFrame)
{
    Launch("tests/saves/early.json");
    Play("wait 5");
    // With nothing to buy, a turn takes no time.
    DataManager::Instance().gold.Set(BigDouble(0));
    play::Bot bot(player);
    for (const double seconds : {1e-9, 0.004, 1.5 / Time::framesPerSecond}) {
        const double start = Time::Now();
        bot.Play(seconds);
        EXPECT_GT(Time::Now(), start) << seconds;
    }
}

} // namespace
} // namespace qb
