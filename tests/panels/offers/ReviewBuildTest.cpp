/*
 * Checks that a flag in ConfigTables changes how rewards are offered, both on the offline panel
 * and in the shop. ComeBackAs launches a save, sets the flag that the test names and returns from
 * an absence, so a test begins with the panel open.
 */
#include "core/config/ConfigTables.h"
#include "core/data/DataManager.h"
#include "economy/BoxManager.h"
#include "engine/locale/Localization.h"
#include "support/GameTest.h"

namespace qb {
namespace {

// The versions that the store's reviewers get: one without videos, and one that calls a video by its name.
class ReviewBuildTest : public GameTest {
protected:
    void ComeBackAs(bool ConfigTables::*version)
    {
        Launch("tests/saves/cards.json");
        // The flag must be set after Launch but before the absence, so that the panel opens with
        // it in force. The one coupon is there to show whether a reward spends it.
        Global<ConfigTables>().*version = true;
        Data().coupon.Set(1);
        BoxManager::Instance().NormalBoxCount.Set(0);
        Play("away 600\nuntil OfflinePanel\nwait 1.5");
    }

    static DataManager& Data() { return DataManager::Instance(); }
};

TEST_F(ReviewBuildTest, RewardsCostNeitherAVideoNorACoupon)
{
    ComeBackAs(&ConfigTables::isVerified);
    Play("gone WatchButton 0\ntap NoAdButton\nuntil \"Doubled!\" 1\ntap ClaimButton\nwait 1\nhome\ngone NoAd 0");
    Play("tap Menu/Shop\nwait 0.5\ntap NormalBox/FreeButton\nuntil OpenBoxDependPanel 1");
    EXPECT_EQ(BoxManager::Instance().DailyAdBoxCount(), 1);
    Play("expect coupon == 1\nexpect total_ads_amount == 0");
}

TEST_F(ReviewBuildTest, VideoButtonsSayThatTheyShowAnAd)
{
    ComeBackAs(&ConfigTables::isVideoVerified);
    const std::string caption = "until \"" + Localization::Get("ui_button_show_ad") + "\" 0";
    Play(caption + "\ntap ClaimButton\nwait 1\nhome\ntap Menu/Shop\nwait 0.5\n" + caption);
}

} // namespace
} // namespace qb
