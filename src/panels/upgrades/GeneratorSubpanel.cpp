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
constexpr float firstFillSeconds = 0.5f;
constexpr float stepFillSeconds = 0.18f;

float Progress(const MilestoneData& milestone, int level)
{
    if (milestone.end == MilestoneData::endless)
        return 1;
    return static_cast<float>(level - milestone.begin) / static_cast<float>(milestone.end - milestone.begin);
}

} // namespace

void GeneratorSubpanel::Init(int id)
{
    generator = GeneratorManager::Instance().GetGenerator(id);
    const GameObject& page = GetObject();
    OnUpgradeClick(page.At("UpgradeCount"), *this, [this] { Step(countPace, &Generator::UpgradeCount); });
    OnUpgradeClick(page.At("UpgradeSpeed"), *this, [this] { Step(speedPace, &Generator::UpgradeSpeed); });

    page.At("UnlockConveyor").SetActive(DataManager::Instance().conveyorOutStock.Get() < id);
    page.Get<Button>("UnlockConveyor/TipBg").onClick.Subscribe(*this, [this] { OnTipUnlock(); });
    page.Get<Button>("UnlockConveyor/TipBg/GotoBtn").onClick.Subscribe(*this, [this] { OnGotoUnloadingPanel(); });

    FollowUpgrades();
    FollowRates();
    generator->CountLevel.Subscribe(*this, [this] { DrawMilestoneBar(); });
    generator->Milestone.Subscribe(*this, [this] { DrawMilestoneReward(); });
    generator->Milestone.OnChange(*this, [this] { CelebrateMilestone(); });
}

void GeneratorSubpanel::CelebrateMilestone() const
{
    Sounds::Play("sound_packer_reach_milestone");
    GetObject().Get<ParticleSystem>("Milestone/Confetti").Play();
    Hop(GetObject().At("Milestone/Reward"), 1.5f);
}

void GeneratorSubpanel::FollowUpgrades()
{
    const int id = generator->id;
    const auto showCount = [this, id](int level, double cost, double packages) {
        const GameObject& row = GetObject().At("UpgradeCount");
        ShowBadge(row, LevelText(level));
        ShowOffer(row, cost, ConfigManager::GetSortingCountByLevel(id, level + 1).gen != id);
        SetText("UpgradeCount/Desc",
                Localization::Format("generator_upgrade_count_desc", BigString::ToString(packages)));
    };
    CombineLatest(*this, showCount, generator->CountLevel, generator->CountLevelCost, generator->CountLevelCount);

    const auto showSpeed = [this, id](int level, double cost, float factor) {
        const GameObject& row = GetObject().At("UpgradeSpeed");
        ShowBadge(row, LevelText(level));
        ShowOffer(row, cost, ConfigManager::GetSortingTimeByLevel(id, level + 1).gen != id);
        SetText("UpgradeSpeed/Desc",
                Localization::Format("generator_upgrade_speed_desc", fmt::format("{:.4f}", factor)));
    };
    CombineLatest(*this, showSpeed, generator->TimeLevel, generator->TimeLevelCost, generator->TimeLevelSpeed);
}

void GeneratorSubpanel::FollowRates()
{
    const auto showRates = [this] {
        const double perMinute = generator->Speed.Get() * 60;
        SetText("Income/Value", PerMinuteText(perMinute * generator->Price));
        SetText("Packed/Value", PerMinuteText(perMinute));
    };
    generator->Speed.Subscribe(*this, showRates);
    // A milestone may raise the price and leave the speed as it is.
    generator->Milestone.OnChange(*this, showRates);
    generator->ToBeSortedCount.Subscribe(
        *this, [this](double count) { SetText("Waiting/Value", BigString::ToString(std::floor(count))); });
}

void GeneratorSubpanel::Step(Pace& pace, bool (Generator::*upgrade)(int))
{
    if (!((*generator).*upgrade)(pace.levels)) {
        pace = {};
        Feedback::Toast(Localization::Get("ui_upgrade_not_enough_gold"));
        return;
    }
    if (++pace.successes > Pace::AddSpeedCount && pace.levels < Pace::MaxSpeed)
        pace = {.levels = pace.levels + 1};
    Sounds::Play("sound_ui_upgrade_gen");
}

void GeneratorSubpanel::Update()
{
    if (!GetObject().Get<SimpleButton>("UpgradeCount/Upgrade/Button").IsPressing())
        countPace = {};
    if (!GetObject().Get<SimpleButton>("UpgradeSpeed/Upgrade/Button").IsPressing())
        speedPace = {};
}

void GeneratorSubpanel::DrawMilestoneReward()
{
    const MilestoneData& milestone = generator->Milestone.Get();
    const bool isLast = milestone.end == MilestoneData::endless;
    SetText("Milestone/Caption", Localization::Get(isLast ? "generator_milestones_done" : "generator_next_milestone"));
    SetText("Milestone/LevelEnd", isLast ? "" : LevelText(milestone.end));

    GameObject& reward = GetObject().At("Milestone/Reward");
    reward.SetActive(milestone.nextWorker > 0 || milestone.nextMultiplier > 1);
    auto& icon = reward.Get<Image>("Icon");
    if (milestone.nextWorker > 0) {
        icon.SetSprite(kit::IconPath("worker"));
        SetText("Milestone/Reward/Text", fmt::format("+{}", milestone.nextWorker));
    } else {
        icon.SetSprite(SceneImagePath("Common/icon_money"));
        SetText("Milestone/Reward/Text", "X" + NumberText::General(milestone.nextMultiplier));
    }
}

void GeneratorSubpanel::DrawMilestoneBar()
{
    const float progress = Progress(generator->Milestone.Get(), generator->CountLevel.Get());
    const float fill = progress > 0 ? std::lerp(leastFill, 1.f, progress) : 0;
    const Ref<Slider> bar = GetObject().Get<Slider>("Milestone/Bar");
    const Ref<RectTransform> spark = GetObject().Get<RectTransform>("Milestone/Bar/Spark");

    float seconds = progress * firstFillSeconds;
    if (!std::exchange(firstOpen, false)) {
        seconds = stepFillSeconds;
        spark->GetObject().Get<ParticleSystem>().Play();
    }
    barTween.Kill();
    barTween = tween::Value(*this, bar->Value(), fill, seconds, [bar, spark](float value) {
        bar->SetValue(value);
        spark->SetAnchors({value, 0.5f}, {value, 0.5f});
    });
}

void GeneratorSubpanel::OnTipUnlock()
{
    GameObject& tip = GetObject().At("UnlockConveyor/TipBg");
    tipTween.Kill();
    tip.SetLocalScale(1);
    tipTween = tween::Scale(tip, 1.05f, 0.2f, Ease::InQuad).Yoyo(4);
}

void GeneratorSubpanel::OnGotoUnloadingPanel()
{
    parentPanel->ClosePanel();
    PopupManager::Instance()->GenGotoPresort();
}

void GeneratorSubpanel::SetText(std::string_view path, std::string_view text) const
{
    GetObject().Get<Text>(path).SetText(text);
}

} // namespace qb
