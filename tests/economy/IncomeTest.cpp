#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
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

} // namespace
} // namespace qb
