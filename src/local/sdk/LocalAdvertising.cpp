/*
 * Plays the part of an advert network with a timed sheet and reports each stage to the game as
 * JSON through one callback. LoadAd puts a unit into the loaded set and ShowAd takes it out, so
 * each showing needs a load of its own. A showing that starts reports onAdShown first and
 * onAdClosed last, with onRewarded between them only when the film has run to its end.
 */
#include "local/sdk/LocalAdvertising.h"

#include "engine/json/Json.h"
#include "engine/reactive/Timer.h"
#include "engine/ui/Slider.h"
#include "local/sdk/SimulatedSheet.h"
#include "ui/kit/Kit.h"

namespace qb::local {
namespace {

using namespace kit;

constexpr float videoSeconds = 3;
// Skip may lie where Watch was, and must not take the second half of a double tap.
constexpr double skipLockSeconds = 0.5;
constexpr double slowLoadSeconds = 30;

Widget Film()
{
    // Play finds the slider by the name "Progress", so the two must agree.
    return Column("Film", Showcase(Tone::Blue, Icon("Van", "van", 300).With<Bob>(Vec2(40, 0))), ProgressBar("Progress"))
        .Gap(metrics::gap);
}

} // namespace

LocalAdvertising::LocalAdvertising(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("video", {"ok", "skip", "fail"});
    outcomes.Offer("videoload", {"ok", "fail", "slow"});
}

void LocalAdvertising::Install()
{
    Tell("onAdvertisingInited", {});
}

void LocalAdvertising::LoadAd(VLAdvertisingType, VLAdvertisingDuty, const std::string& adunitId)
{
    // The unit is copied because a slow load runs this long after the caller's reference may be
    // gone. Until then HasAdLoaded answers false.
    const auto arrive = [this, adunitId] {
        loaded.insert(adunitId);
        Tell("onAdLoaded", adunitId);
    };
    const std::string outcome = outcomes.Take("videoload");
    if (outcome == "fail")
        Tell("onAdFailedToLoad", adunitId);
    else if (outcome == "slow")
        Timer::After(scope, slowLoadSeconds, arrive);
    else
        arrive();
}

void LocalAdvertising::ShowAd(VLAdvertisingType, VLAdvertisingDuty, const std::string& adunitId)
{
    // erase gives the number removed. A unit that was not loaded gives 0 and fails without taking
    // a scripted outcome, which is left for a showing that can use it.
    const std::string outcome = loaded.erase(adunitId) ? outcomes.Take("video") : "fail";
    if (outcome == "fail")
        return Tell("onAdFailedToShow", adunitId);
    Tell("onAdShown", adunitId);
    if (outcome == "skip")
        Tell("onAdClosed", adunitId);
    else
        Play(adunitId);
}

bool LocalAdvertising::HasAdLoaded(VLAdvertisingType, VLAdvertisingDuty, const std::string& adunitId)
{
    return loaded.contains(adunitId);
}

void LocalAdvertising::Play(const std::string& unit)
{
    const auto skip = [this, unit](const std::string&) { Tell("onAdClosed", unit); };
    SimulatedSheet& sheet = SimulatedSheet::Open({.name = "VideoSheet",
                                                  .title = "Rewarded video",
                                                  .text = "Watch to the end to get your reward.",
                                                  .choices = {{"Skip", "Skip without the reward", skip, Tone::Slate}},
                                                  .backChoice = "Skip"});
    Button& skipButton = sheet.GetObject().Get<Button>("Skip");
    skipButton.interactable = false;
    Timer::After(sheet, skipLockSeconds, [&skipButton] { skipButton.interactable = true; });

    Slider& progress = sheet.Add(Film()).Get<Slider>("Progress");
    Timer::EveryFrame(sheet, [this, unit, &sheet, &progress, start = Time::Now()] {
        // Measured by the clock and not by frames, so the frame rate does not change the length:
        // 1.5 seconds of 3 gives 0.5.
        const double played = (Time::Now() - start) / videoSeconds;
        progress.SetValue(static_cast<float>(played));
        // A sheet that was skipped may be destroyed already, and no reward may follow its
        // onAdClosed.
        if (played < 1 || sheet.GetObject().IsDestroyed())
            return;
        sheet.Close();
        // The reward is reported before the close, so the game knows of it by the time onAdClosed
        // arrives.
        Tell("onRewarded", unit);
        Tell("onAdClosed", unit);
    });
}

void LocalAdvertising::Tell(std::string_view callback, const std::string& unit)
{
    Json result = Json::Object{{"callback_function_name", callback}, {"adunitId", unit}};
    // Only the reward carries an amount and a name, and the amount is a text, not a number.
    if (callback == "onRewarded") {
        result.Set("amount", "1");
        result.Set("name", "reward");
    }
    game.Send(&VLAdvertising::IVLAdvertisingCallback::OnAdvertisingCommon, result.Dump());
}

} // namespace qb::local
