/*
 * Sends the manager the callbacks of an ad SDK as JSON and collects the answers that ShowVideo
 * gives. A video has to be loaded before each show, and each show ends in one answer at most.
 */
#include "services/MediationAds.h"

#include "core/foundation/Settings.h"
#include "support/RulesTest.h"

namespace qb {
namespace {

using testing::ElementsAre;

// The test plays the SDK's part.
class MediationAdsTest : public RulesTest {
protected:
    MediationAdsTest() { Load(); }

    void Tell(const char* callback)
    {
        const Json result =
            Json::Object{{"callback_function_name", callback}, {"adunitId", Settings::Get().firstAdUnit}};
        ads.OnAdvertisingCommon(result.Dump());
    }

    void Show()
    {
        // Serves as both callbacks, so results keeps successes and failures in the order they
        // came.
        const auto note = [this](const std::string& info) { results.push_back(info); };
        ads.ShowVideo(note, note);
    }

    void LoadAndShow()
    {
        Tell("onAdLoaded");
        Show();
    }

    MediationAds& ads = MediationAds::Instance();
    std::vector<std::string> results;
};

TEST_F(MediationAdsTest, ARewardPaysUntilHalfASecondAfterTheCloseAndCountsOnce)
{
    // After 0.2 s the reward still counts and gives "OK". After 0.6 s the show has already ended
    // with "CLOSE", and the late reward adds nothing, yet both videos are counted.
    for (const double delay : {0.2, 0.6}) {
        LoadAndShow();
        Tell("onAdClosed");
        RunSeconds(delay);
        Tell("onRewarded");
        RunSeconds(1);
        EXPECT_FALSE(ads.IsPlaying.Get());
    }
    EXPECT_THAT(results, ElementsAre("OK", "CLOSE"));
    EXPECT_EQ(record->ad_count, 2);
}

TEST_F(MediationAdsTest, TheCloseOfOneVideoDoesNotEndTheNext)
{
    LoadAndShow();
    Tell("onRewarded");
    Tell("onAdClosed");
    LoadAndShow();
    // Runs past the half second that began with the first close, which must not end the second
    // video.
    RunSeconds(1);
    EXPECT_TRUE(ads.IsPlaying.Get());
    Tell("onRewarded");
    EXPECT_THAT(results, ElementsAre("OK", "OK"));
}

TEST_F(MediationAdsTest, FailuresAreToldAndAStoppedShowReachesNobody)
{
    // Nothing is loaded yet, hence "READY_FAILED".
    Show();
    LoadAndShow();
    Tell("onAdFailedToShow");
    EXPECT_FALSE(ads.adsIsReady());
    LoadAndShow();
    ads.StopShowAd();
    EXPECT_FALSE(ads.IsPlaying.Get());
    // The show was stopped, so this reward and the two unusable messages after it must add no
    // result.
    Tell("onRewarded");
    ads.OnAdvertisingCommon("no JSON");
    ads.OnAdvertisingCommon("[]");
    EXPECT_THAT(results, ElementsAre("READY_FAILED", "error"));
}

} // namespace
} // namespace qb
