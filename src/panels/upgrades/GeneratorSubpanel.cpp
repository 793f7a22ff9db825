/*
 * Keeps one page in step with its line. Init binds the widgets, and from then on subscriptions to
 * the generator's values redraw them, so a purchase needs no redraw of its own. Both upgrade
 * buttons go through Step, which buys more levels at a time the longer a button is held, while
 * Update ends the run on release. The milestone is drawn in two parts: the reward when the
 * milestone changes, the bar when the count level does.
 */
#include "panels/upgrades/GeneratorSubpanel.h"

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "core/foundation/BigString.h"
#include "core/foundation/NumberText.h"
#include "core/ports/Feedback.h"
#include "core/ports/Sounds.h"
#include "engine/locale/Localization.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Slider.h"
#include "logistics/model/GeneratorManager.h"
#include "panels/upgrades/UpgradeRows.h"
#include "ui/controls/SimpleButton.h"
#include "ui/hud/SceneImagePath.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

// Any progress at all fills this share of the bar, so that its round end shows.
constexpr float leastFill = 50.f / 980;
// The time of a full bar; the first fill takes a share of it.
constexpr float firstFillSeconds = 0.5f;
constexpr float stepFillSeconds = 0.18f;
// The reward of a milestone that brings a worker.
const std::string porvellIcon = kit::IconPath("worker");

// The share of the way from one milestone to the next: from 10 to 25, level 16 gives 6 / 15 = 0.4.
// The endless stretch after the last milestone has no end to measure against and counts as full.
float Progress(const MilestoneData& milestone, int level)
{
    if (milestone.end == MilestoneData::endless)
        return 1;
    return static_cast<float>(level - milestone.begin) / static_cast<float>(milestone.end - milestone.begin);
}

} // namespace

// The line must exist, as it is used without a null check.
void GeneratorSubpanel::Init(int id)
{
    genertator = GeneratorManager::Instance().GetGenerator(id);
    const GameObject& page = GetObject();
    OnUpgradeClick(page.At("UpgradeCount"), *this,
                   [this] { Step(speedLevelCount, countLevelCount, &Generator::UpgradeCount); });
    OnUpgradeClick(page.At("UpgradeSpeed"), *this,
                   [this] { Step(speedLevelSpeed, countLevelSpeed, &Generator::UpgradeSpeed); });
    // The order is that of the indices in FollowRates: 0 for income, 1 for packed, 2 for waiting.
    const std::array tiles{"Income", "Packed", "Waiting"};
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        const GameObject& tile = page.At(tiles[index]);
        speeds[index] = {tile.Get<Image>("Icon"), tile.Get<Text>("Value"), tile.Get<Text>("Caption")};
    }

    page.At("UnlockConveyor").SetActive(DataManager::Instance().conveyorOutStock.Get() < id);
    page.Get<Button>("UnlockConveyor/TipBg").onClick.Subscribe(*this, [this] { OnTipUnlock(); });
    page.Get<Button>("UnlockConveyor/TipBg/GotoBtn").onClick.Subscribe(*this, [this] { OnGotoUnloadingPanel(); });

    FollowUpgrades();
    FollowRates();
    genertator->CountLevel.Subscribe(*this, [this] { DrawMilestoneBar(); });
    genertator->Milestone.Subscribe(*this, [this] { DrawMilestoneReward(); });
    // OnChange and not Subscribe, so that opening the page does not set off the celebration.
    genertator->Milestone.OnChange(*this, [this] { CelebrateMilestone(); });
}

void GeneratorSubpanel::CelebrateMilestone() const
{
    Sounds::Play("sound_packer_reach_milestone");
    GetObject().Get<ParticleSystem>("Milestone/Confetti").Play();
    Hop(GetObject().At("Milestone/Reward"), 1.5f);
}

void GeneratorSubpanel::FollowUpgrades()
{
    const int id = genertator->id;
    const auto showCount = [this, id](int level, double cost, double packages) {
        const GameObject& row = GetObject().At("UpgradeCount");
        ShowBadge(row, LevelText(level));
        // The config is asked for the next level; an entry that belongs to another line means that
        // this one has no further level.
        ShowOffer(row, cost, ConfigManager::GetSortingCountByLevel(id, level + 1).gen != id);
        SetText("UpgradeCount/Desc",
                Localization::Format("generator_upgrade_count_desc", BigString::ToString(packages)));
    };
    CombineLatest(*this, showCount, genertator->CountLevel, genertator->CountLevelCost, genertator->CountLevelCount);

    const auto showSpeed = [this, id](int level, double cost, float factor) {
        const GameObject& row = GetObject().At("UpgradeSpeed");
        ShowBadge(row, LevelText(level));
        ShowOffer(row, cost, ConfigManager::GetSortingTimeByLevel(id, level + 1).gen != id);
        SetText("UpgradeSpeed/Desc",
                Localization::Format("generator_upgrade_speed_desc", fmt::format("{:.4f}", factor)));
    };
    CombineLatest(*this, showSpeed, genertator->TimeLevel, genertator->TimeLevelCost, genertator->TimeLevelSpeed);
}

void GeneratorSubpanel::FollowRates()
{
    const auto showRates = [this] {
        // Speed is per second. At 0.5 and a price of 20, the page shows 30 packed and 600 earned a
        // minute.
        const double perMinute = genertator->Speed.Get() * 60;
        speeds[0].speed->SetText(PerMinuteText(perMinute * genertator->Price));
        speeds[1].speed->SetText(PerMinuteText(perMinute));
    };
    genertator->Speed.Subscribe(*this, showRates);
    // A milestone may raise the price and leave the speed as it is.
    genertator->Milestone.OnChange(*this, showRates);
    // Sorting leaves fractions in the count, and the floor shows whole parcels alone: 12.9 reads
    // as 12.
    genertator->ToBeSortedCount.Subscribe(
        *this, [this](double count) { speeds[2].speed->SetText(BigString::ToString(std::floor(count))); });
}

// Buys as many levels at once as levels says. Both counters are references, so each button keeps
// its own run. If AddSpeedCount were 5, the sixth success in a row would raise the step from 1 to
// 2 and start the count again, up to MaxSpeed.
void GeneratorSubpanel::Step(int& levels, int& successes, bool (Generator::*upgrade)(int))
{
    if (!((*genertator).*upgrade)(levels)) {
        // A step too large to pay for falls back to 1, so that the next try may still afford a
        // single level.
        levels = 1;
        successes = 0;
        Feedback::Toast(Localization::Get("ui_upgrade_not_enough_gold"));
        return;
    }
    if (++successes > AddSpeedCount && levels < MaxSpeed) {
        ++levels;
        successes = 0;
    }
    Sounds::Play("sound_ui_upgrade_gen");
}

// Checked on every update, so a released button starts its next press at one level again.
void GeneratorSubpanel::Update()
{
    if (!GetObject().Get<SimpleButton>("UpgradeCount/Upgrade/Button").IsPressing()) {
        speedLevelCount = 1;
        countLevelCount = 0;
    }
    if (!GetObject().Get<SimpleButton>("UpgradeSpeed/Upgrade/Button").IsPressing()) {
        speedLevelSpeed = 1;
        countLevelSpeed = 0;
    }
}

void GeneratorSubpanel::DrawMilestoneReward()
{
    const MilestoneData& milestone = genertator->Milestone.Get();
    const bool isLast = milestone.end == MilestoneData::endless;
    SetText("Milestone/Caption", Localization::Get(isLast ? "generator_milestones_done" : "generator_next_milestone"));
    SetText("Milestone/LevelEnd", isLast ? "" : LevelText(milestone.end));

    GameObject& reward = GetObject().At("Milestone/Reward");
    // A milestone without a worker or a multiplier above 1 has nothing to show.
    reward.SetActive(milestone.nextWorker > 0 || milestone.nextMultiplier > 1);
    auto& icon = reward.Get<Image>("Icon");
    // A worker goes before a multiplier if a milestone has both: 2 workers read "+2", and a
    // multiplier of 2 alone reads "X2".
    if (milestone.nextWorker > 0) {
        icon.SetSprite(porvellIcon);
        SetText("Milestone/Reward/Text", fmt::format("+{}", milestone.nextWorker));
    } else {
        icon.SetSprite(SceneImagePath("Common/icon_money"));
        SetText("Milestone/Reward/Text", "X" + NumberText::General(milestone.nextMultiplier));
    }
}

void GeneratorSubpanel::DrawMilestoneBar()
{
    const float progress = Progress(genertator->Milestone.Get(), genertator->CountLevel.Get());
    // Squeezes progress into the range from leastFill to 1: 0.4 becomes about 0.43. Zero stays
    // zero and leaves the bar empty.
    const float fill = progress > 0 ? std::lerp(leastFill, 1.f, progress) : 0;
    const Ref<Slider> bar = GetObject().Get<Slider>("Milestone/Bar");
    const Ref<RectTransform> spark = GetObject().Get<RectTransform>("Milestone/Bar/Spark");

    // The first fill grows at the same pace whatever its length: 0.4 takes 0.2 seconds. Later ones
    // take a fixed time and set off the spark.
    float seconds = progress * firstFillSeconds;
    if (!std::exchange(firstOpen, false)) {
        seconds = stepFillSeconds;
        spark->GetObject().Get<ParticleSystem>().Play();
    }
    // The earlier tween would go on pulling at the bar. The new one starts from the value reached,
    // so quick upgrades do not make it jump.
    barTween.Kill();
    barTween = tween::Value(*this, bar->Value(), fill, seconds, [bar, spark](float value) {
        bar->SetValue(value);
        // Moves the spark along with the end of the fill, at half the bar's height.
        spark->SetAnchors({value, 0.5f}, {value, 0.5f});
    });
}

void GeneratorSubpanel::OnTipUnlock()
{
    GameObject& tip = GetObject().At("UnlockConveyor/TipBg");
    // A tween cut off midway leaves the card enlarged, so the scale is reset before the next pulse
    // starts.
    tipTween.Kill();
    tip.SetLocalScale(1);
    tipTween = tween::Scale(tip, 1.05f, 0.2f, Ease::InQuad).Yoyo(4);
}

void GeneratorSubpanel::OnGotoUnloadingPanel()
{
    // ShowSubpanel has set parentPanel. Nothing of this page is used after the call, since the
    // page goes with the panel.
    parentPanel->ClosePanel();
    PopupManager::Instance()->GenGotoPresort();
}

void GeneratorSubpanel::SetText(std::string_view path, std::string_view text) const
{
    GetObject().Get<Text>(path).SetText(text);
}

} // namespace qb
