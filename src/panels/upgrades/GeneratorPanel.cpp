/*
 * Shows one sorting line at a time and turns between the built ones. ShowSubpanel is the centre of
 * it: it rewrites the header, replaces the page, updates the arrows and moves the map's focus.
 * Init calls it with the id from the panel's data, and TurnPage with a neighbour's id. In the
 * tutorial, steps 4,3 to 5,3 are completed here as the panel opens, the line is upgraded and the
 * panel closes.
 */
#include "panels/upgrades/GeneratorPanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/ports/MapView.h"
#include "core/ports/Sounds.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "logistics/model/GeneratorManager.h"
#include "panels/tutorial/PanelGuide.h"
#include "panels/upgrades/GeneratorSubpanel.h"
#include "panels/upgrades/UpgradeRows.h"

#include <fmt/core.h>

namespace qb {
namespace {

constexpr float arrowSeconds = 0.2f;
constexpr float arrowDelay = 0.1f;
// Arrows enter from this distance outside their resting places, and leave to the one below.
constexpr float arrowEntry = 100;
constexpr float arrowExit = 200;
// A white arrow looks the same greyed out, so one that leads nowhere fades instead.
constexpr float deadArrowAlpha = 0.35f;

bool HasSeveralLines()
{
    return GeneratorManager::Instance().GetUnlockedCount() > 1;
}

} // namespace

void GeneratorPanel::Init()
{
    ShowSubpanel(GetData<int>());
    OnClick("Navigation/Left", [this] { TurnPage(-1); });
    OnClick("Navigation/Right", [this] { TurnPage(1); });
    // Must be asked in Init, since InitShow completes step 4,3.
    if (TutorialManager::Instance().IsAt(4, 3))
        GuideFirstUpgrades();
}

void GeneratorPanel::GuideFirstUpgrades()
{
    TutorialManager& tutorial = TutorialManager::Instance();
    PanelGuide& guide = PanelGuide::Create("GenTutorial", GetObject());
    // Holds the player back until step 5,2 puts the spotlight on the upgrade button.
    guide.Block();
    tutorial.OnReach(showing, 5, 2, [this, &guide] {
        guide.Spotlight(page->At("UpgradeCount/Upgrade"));
        guide.ShowTip(0.3f);
        GeneratorManager::Instance().GetGenerator(1)->CountLevel.Subscribe(showing, [&guide](int level) {
            const int goal = ConfigManager::GetTutorialConfig().tutorialUpgradeGenLevel;
            guide.SetTip(Localization::Format("tips_upgrade_packer", level, goal));
            if (level >= goal)
                TutorialManager::Instance().Complete(5, 2);
        });
    });
    tutorial.OnReach(showing, 5, 3, [this, &guide] {
        guide.HideTip();
        guide.Spotlight(At("Title/CloseBtn"));
    });
}

// Has no range check of its own and relies on UpdateArrows having disabled an arrow that leads
// nowhere.
void GeneratorPanel::TurnPage(int step)
{
    Sounds::Play("sound_switch_gen");
    ShowSubpanel(currentId + step);
}

void GeneratorPanel::ShowSubpanel(int id)
{
    currentId = id;
    SetText("Title/Text", Generator::GetName(id));
    SetIcon("Title/Icon", LineIconPath(id));
    SetText("Number/Text", LineNumberText(id));
    SetText("Description", Generator::GetDescription(id));

    if (page) {
        // Hidden first, so that the old page does not show beside the new one while it waits to be
        // destroyed.
        page->SetActive(false);
        page->Destroy();
    }
    page = Instantiate(Prefab::Load(GeneratorSubpanel::templatePath), &At("Content"));
    auto& subpanel = page->Get<GeneratorSubpanel>();
    // Set before the player can tap the page, whose notice closes the panel through it.
    subpanel.parentPanel = *this;
    subpanel.Init(id);

    UpdateArrows();
    MapView::Get().FocusMapItem(fmt::format("Generator{}", id), GetFocusPos());
}

void GeneratorPanel::UpdateArrows()
{
    const Generator* next = GeneratorManager::Instance().GetGenerator(currentId + 1);
    Show("Navigation", HasSeveralLines());
    EnableArrow("Navigation/Left", currentId > 1);
    EnableArrow("Navigation/Right", next && next->Unlocked.Get());
}

void GeneratorPanel::EnableArrow(std::string_view path, bool isEnabled)
{
    Get<Button>(path).interactable = isEnabled;
    Get<CanvasGroup>(path).alpha = isEnabled ? 1 : deadArrowAlpha;
}

void GeneratorPanel::InitShow()
{
    TutorialManager::Instance().Complete(4, 3);
    if (!HasSeveralLines())
        return;
    // The fade runs on the group of the whole row and leaves alone the alpha that EnableArrow gave
    // each arrow.
    auto& group = Get<CanvasGroup>("Navigation");
    group.alpha = 0;
    tween::Fade(group, 1, arrowSeconds).Delay(arrowDelay);
    Get<RectTransform>("Navigation/Left").SetShift({-arrowEntry, 0});
    Get<RectTransform>("Navigation/Right").SetShift({arrowEntry, 0});
    SlideArrows(0, arrowSeconds, Ease::OutBack, arrowDelay);
}

void GeneratorPanel::OnClosing()
{
    if (HasSeveralLines())
        SlideArrows(arrowExit, arrowSeconds, Ease::OutQuad);
    MapView::Get().CancelFocusMapItem();
    TutorialManager::Instance().Complete(5, 3);
}

// A positive distance moves the arrows apart: 200 sends the left one to -200 and the right one to
// 200. Zero brings both home.
void GeneratorPanel::SlideArrows(float outwards, float seconds, Ease ease, float delay)
{
    tween::Shift(Get<RectTransform>("Navigation/Left"), {-outwards, 0}, seconds, ease).Delay(delay);
    tween::Shift(Get<RectTransform>("Navigation/Right"), {outwards, 0}, seconds, ease).Delay(delay);
}

} // namespace qb
