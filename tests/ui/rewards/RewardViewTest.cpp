/*
 * Checks how rewards written as text, such as "addToGems|80", are shown to the player. One test
 * formats durations, one feeds parsed boosters to a single reward picture, and one builds a wheel
 * wedge for each prize and photographs the result. The widgets hang under a canvas that the
 * fixture makes after launching the game.
 */
#include "core/config/OfferConfigs.h"
#include "core/data/DataHelper.h"
#include "core/foundation/BigString.h"
#include "economy/boosters/BoosterManager.h"
#include "support/GameTest.h"
#include "support/Photographer.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardWidgets.h"
#include "ui/rewards/UtilBoosterView.h"

namespace qb {
namespace {

class RewardViews : public GameTest {
protected:
    void SetUp() override
    {
        Launch("tests/saves/early.json");
        canvas = Instantiate(ui::ScreenCanvas("Rewards", 100));
    }

    Ref<GameObject> canvas;
};

TEST_F(RewardViews, DurationsUseTheirLargestUnit)
{
    // A whole number of units has no decimals, others get one: 75 / 60 = 1.25 becomes "1.3m", and
    // 3660 / 3600 = 1.017 becomes "1.0h", unlike the plain "1h" of 3600. Zero gives no text.
    const std::pair<int, std::string_view> cases[] = {{0, ""},      {59, "59s"},    {60, "1m"},    {75, "1.3m"},
                                                      {3600, "1h"}, {3660, "1.0h"}, {5400, "1.5h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UtilBoosterView::GetTimeStrBaseSec(seconds), text);
    EXPECT_EQ(UtilBoosterView::GetTimeStrBaseMin(90), "1.5h");
}

TEST_F(RewardViews, EachKindHasItsPictureAndWords)
{
    const std::array<std::string_view, 4> cases[] = {
        {"addToGems|80", "Icon", "x80", "Gems ×80"},
        {"product|120", "Product", "", "2 h of income at once"},
        {"addToCard|2|5", "Icon", "x5", "Line 2 cards ×5"},
        {"addBuffGroup|3", "BuffGroup", "", "Income ×3 for 10 min"},
        {"addBuffGroup|1", "Icon", "", "4 h more offline income for 3 days"},
        {"addToBox|Daily", "Icon", "", ""}};
    // One view serves the cases in turn, so each SetAwards must also hide the part that the
    // previous case showed.
    GameObject& view = Instantiate(kit::RewardPicture("Reward", 160), canvas.Get());
    for (const auto& [text, shown, count, line] : cases) {
        const BoosterPtr booster = BoosterManager::FromString(text);
        view.Get<RewardView>().SetAwards(*booster);
        for (const GameObject* part : view.Children())
            EXPECT_EQ(part->IsActiveSelf(), part->name == shown) << text;
        EXPECT_EQ(RewardView::CountText(*booster), count);
        EXPECT_EQ(RewardView::Describe(*booster), line);
    }
    // These texts date from the "addBuffGroup|3" case. The later ones show the icon and leave them
    // as they were.
    EXPECT_EQ(view.Get<Text>("BuffGroup/TextBuff").GetText(), "x3");
    EXPECT_EQ(view.Get<Text>("BuffGroup/TextTime").GetText(), "10m");
}

TEST_F(RewardViews, WedgesAreCaptionedByTheirPrize)
{
    // "product|30" means 30 minutes of income, that is 30 * 60 = 1800 seconds at the current rate.
    const std::string halfAnHour = BigString::ToString(DataHelper::Instance().GetProductPerSecond() * 1800);
    const std::array<std::string, 3> cases[] = {{"addToGems|5", "1", "5 gems"},    {"product|30", "3", halfAnHour},
                                                {"product|150", "9", "2 gems"},    {"addBuffGroup|2", "10", "2 gems"},
                                                {"addToBox|2|3", "6", "3 gems"},   {"addToCoupon|1", "999", ""},
                                                {"addBuffGroup|4", "8", "8 gems"}, {"nonsense", "gem", ""}};
    int index = 0;
    for (const auto& [rewards, icon, caption] : cases) {
        // Eight cases turned by 45 degrees each fill the circle for the photograph.
        GameObject& wedge = Instantiate(kit::WheelWedge("Wedge", 900).Rotated(45.f * index++), canvas.Get());
        // One piece of eight fills 1 / 8 = 0.125 of the ring, which a float holds exactly.
        wedge.Get<DialAwardItem>().SetPiece(8);
        wedge.Get<DialAwardItem>().SetAward(
            {.rare = index, .rewards = rewards, .icon = icon, .name = "reward_gems_desc"});
        EXPECT_EQ(wedge.Get<Text>("Name").GetText(), caption);
        // A prize without a caption gets no picture either, and text that is no reward must end
        // the same way without throwing.
        EXPECT_EQ(wedge.At("Icon").GetComponentInChildren<Image>() != nullptr, !caption.empty()) << rewards;
        EXPECT_EQ(wedge.Get<Image>("Bg/Piece").fillAmount, 0.125f);
    }
    Photographer().Shoot("wheel-wedges");
}

} // namespace
} // namespace qb
