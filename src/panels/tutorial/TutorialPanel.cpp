#include "panels/tutorial/TutorialPanel.h"

#include "core/config/ConfigManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/locale/Localization.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

constexpr float typingSeconds = 0.4f;

// The step whose pages are due, or 0.
int StepToTell()
{
    constexpr int optionalSteps = 100;
    const TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.IsActive)
        return tutorial.step.Get();
    return tutorial.IsOptional ? optionalSteps + tutorial.optionalStep.Get() : 0;
}

} // namespace

void TutorialPanel::Init()
{
    const int step = StepToTell();
    if (!ConfigManager::HasTutorialDescs(step))
        return ClosePanel();
    descs = ConfigManager::GetTutorialDescs(step);
    index = 0;
    SetText("Speech/TitleText", Localization::Get(descs.front().title));
    KeepClearOfSheet();
    auto& arrow = Get<RectTransform>("Speech/Arrow");
    PushTweener(tween::Shift(arrow, {0, -10}, 0.5f, Ease::InSine).Relative().Delay(0.4f).Yoyo());
}

// A sheet at the foot of the screen is what the guide is talking about, so she stands on it if it leaves her room.
void TutorialPanel::KeepClearOfSheet()
{
    constexpr float gap = 16, tallestSheet = 1150;
    float foot = 56;
    for (const Ref<Panel>& panel : PopupManager::Instance()->OpenPanels())
        if (const auto title = panel->GetObject().Find("Title"))
            if (const float height = title->Parent()->Get<RectTransform>().Height(); height <= tallestSheet)
                foot = height + gap;
    Get<RectTransform>("Speech").SetShift({0, foot});
}

void TutorialPanel::InitShow()
{
    OnClick("ClickMask", [this] {
        ++index;
        ShowPage();
    });
    ShowPage();
}

void TutorialPanel::ShowPage()
{
    if (index >= descs.size()) {
        ClosePanel();
        TutorialManager::Instance().NextSubStep();
        return;
    }
    SetText("Speech/TitleText", Localization::Get(descs[index].title));
    Text& text = Get<Text>("Speech/DescText");
    text.Type(Localization::Get(descs[index].desc), typingSeconds);
    // Its letters change shape with their neighbours.
    if (Localization::CurrentLanguage() == Language::Arabic)
        text.FinishTyping();
}

} // namespace qb
