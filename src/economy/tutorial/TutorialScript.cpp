// The main tutorial's script: what happens as each sub-step begins. The comments name what completes it.
#include "core/data/DataManager.h"
#include "core/ports/CameraMoves.h"
#include "core/ports/HudView.h"
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "economy/BonusCoinsManager.h"
#include "economy/tutorial/Pointing.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/reactive/Timer.h"
#include "engine/tween/UiTweens.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"

#include <algorithm>

namespace qb {
namespace {

constexpr int firstCheckpoint = 5;
constexpr int lastCheckpoint = 7;

// A step and a sub-step as one number, to switch on.
constexpr int At(int step, int subStep)
{
    return step * 100 + subStep;
}

void AskForTapOn(const std::string& item)
{
    MapView::Get().LockMouseUp(item);
    PointAtMapItem(item);
}

void StopAskingForTap()
{
    MapView::Get().CancelArrowMapItem();
    MapView::Get().UnlockMouseUp();
}

void ConfineHud(bool confined)
{
    Panels::LockHud(confined);
    HudView::Get().SetOnlyShowCurrency(confined);
}

void HoldFirstCrew(bool held)
{
    GeneratorManager::Instance().GetGenerator(1)->ToturialLock.Set(held);
}

} // namespace

void TutorialManager::Resume()
{
    VanManager& fleet = VanManager::Instance();
    TutorialMask = HudView::Get().Root()->At("TutorialMask");
    DataManager::Instance().LockSaveData = true;
    MapView::Get().lockZoom = MapView::Get().lockMove = true;
    SetMask(true);

    const int checkpoint = step.Get() < firstCheckpoint ? 0 : std::min(step.Get(), lastCheckpoint);
    step.Set(checkpoint);
    ConfineHud(checkpoint != lastCheckpoint);
    fleet.isLock = checkpoint == 0;
    if (checkpoint == 5) {
        fleet.InitTutorialStep6();
    } else if (checkpoint == 6) {
        fleet.InitTutorialStep7();
        CameraMoves::Get().StartTutorialMoveCameraPath8_2();
    }
    NextStep();
}

void TutorialManager::Perform()
{
    switch (step.Get()) {
    case 1:
    case 2:
    case 3:
        return MeetTheVan();
    case 4:
    case 5:
        return MeetTheCrew();
    case 6:
        return AddADock();
    case 7:
        return SpeedUpThePresorter();
    case 8:
        return ReadTheFigures();
    case 9:
    case 10:
        return CollectCoins();
    }
}

void TutorialManager::MeetTheVan()
{
    CameraMoves& camera = CameraMoves::Get();
    VanManager& fleet = VanManager::Instance();
    switch (At(step.Get(), subStep.Get())) {
    case At(1, 1): // the camera arrives
        return camera.MoveTutorialDefaultPos();
    case At(1, 2):
    case At(2, 2):
    case At(3, 1):
        return Speak();
    case At(1, 3):
        return FadeToTheRoad();
    case At(2, 1): // the van reaches the gate
        SetMask(true);
        fleet.StartTutorial();
        return camera.StartTutorialMoveCameraPath1();
    case At(2, 3): // it parks
        SetMask(true);
        fleet.StartTutorialToUnloading();
        return camera.StartTutorialMoveCameraPath2();
    case At(2, 4):
        return NextStep();
    case At(3, 2):
        SetMask(true);
        ConveyorManager::Instance().machineEvent.Raise();
        fleet.CheckTutorialUnloading();
        fleet.isLock = false;
        return NextStep();
    }
}

void TutorialManager::MeetTheCrew()
{
    switch (At(step.Get(), subStep.Get())) {
    case At(4, 1): // the first parcel reaches the line
        return StartStep4();
    case At(4, 2):
        return Speak();
    case At(4, 3): // the line's panel is open
        CameraMoves::Get().StartTutorialMoveCameraPath4();
        return AskForTapOn("Generator1");
    case At(4, 4):
        return NextStep();
    case At(5, 1): // then the line is upgraded, and its panel closed
        return StartStep5();
    case At(5, 4):
        Save();
        return NextStep();
    }
}

void TutorialManager::StartStep4()
{
    SetMask(true);
    ConveyorManager::Instance().resetTimeEvent.Raise();
    HoldFirstCrew(true);
    CameraMoves::Get().StartTutorialMoveCameraPath3();
}

void TutorialManager::StartStep5()
{
    HoldFirstCrew(false);
    StopAskingForTap();
    Speak();
}

void TutorialManager::AddADock()
{
    CameraMoves& camera = CameraMoves::Get();
    MapView& map = MapView::Get();
    switch (subStep.Get()) {
    case 1: // the camera arrives
        SetMask(true);
        map.lockZoom = true;
        return camera.StartTutorialMoveCameraPath5();
    case 2:
        ConveyorManager::Instance().machineEvent.Raise();
        return Speak();
    case 3: // the camera arrives
        SetMask(true);
        return camera.StartTutorialMoveCameraPath6();
    case 4: // the unloading panel opens
        SetMask(false);
        map.lockMove = true;
        return AskForTapOn("UnloadingArea");
    case 5: // then the place is bought, and the panel closed
        return StopAskingForTap();
    case 7: // the camera arrives
        Save();
        SetMask(true);
        map.lockZoom = true;
        return camera.StartTutorialMoveCameraPath7();
    case 8: // a van parks
        VanManager::Instance().CheckTutorialUnloading2();
        return camera.StartTutorialMoveCameraPath8();
    case 9:
        return NextStep();
    }
}

void TutorialManager::SpeedUpThePresorter()
{
    switch (subStep.Get()) {
    case 1:
        SetMask(false);
        Timer::AfterFrames(load, 60, [this] { Speak(); });
        return;
    case 2: // the camera arrives
        SetMask(true);
        return CameraMoves::Get().StartTutorialMoveCameraPath9();
    case 3: // the conveyor panel opens
        SetMask(false);
        MapView::Get().lockMove = true;
        return AskForTapOn("PresortingMachine");
    case 4: // then the conveyor is upgraded, and the panel closed
        return StopAskingForTap();
    case 6:
        Save();
        SetMask(true);
        ConfineHud(false);
        // The docks may have emptied while the vans were held, and then nothing else would call one in.
        VanManager::Instance().WakeWaitingVans();
        return NextStep();
    }
}

void TutorialManager::ReadTheFigures()
{
    MapView& map = MapView::Get();
    switch (subStep.Get()) {
    case 1: // the statistics panel is open
        SetMask(false);
        map.lockZoom = map.lockMove = map.lockMouseUp = true;
        return;
    case 2: // then that panel is closed
        Speak();
        return Panels::LockHud(true);
    case 4:
        return NextStep();
    }
}

void TutorialManager::CollectCoins()
{
    switch (At(step.Get(), subStep.Get())) {
    case At(9, 1): // the camera arrives
        SetMask(false);
        // A quick player gets here before the first drop is due.
        if (!BonusCoinsManager::Instance().Valid.Get())
            BonusCoinsManager::Instance().StartRound();
        return CameraMoves::Get().StartTutorialMoveCameraPath11();
    case At(9, 2): // then the coins are collected
        AskForTapOn("BonusCoinsItem");
        return Speak();
    case At(9, 4):
        StopAskingForTap();
        return NextStep();
    case At(10, 1):
        CameraMoves::Get().ReturnHome();
        return Speak();
    case At(10, 2):
        return EndTutorial();
    }
}

void TutorialManager::SetMask(bool shown)
{
    TutorialMask->SetActive(shown);
}

// The dialogue completes the sub-step after its last page.
void TutorialManager::Speak()
{
    SetMask(false);
    Panels::Open(PanelType::TutorialPanel);
}

void TutorialManager::FadeToTheRoad()
{
    constexpr float fadeSeconds = 2, darkSeconds = 0.2f;
    SetMask(true);
    Image& black = TutorialMask->Get<Image>();
    black.color = Color::Black().WithAlpha(0);
    const Tween blackScreenSequence = Sequence(black)
                                          .Append(tween::Fade(black, 1, fadeSeconds))
                                          .AppendCallback([] { CameraMoves::Get().MoveTutorialVanPos(); })
                                          .AppendInterval(darkSeconds)
                                          .Append(tween::Fade(black, 0, fadeSeconds));
    blackScreenSequence.OwnedBy(load).OnComplete([this] { NextStep(); });
}

void TutorialManager::EndTutorial()
{
    DataManager& data = DataManager::Instance();
    MapView& map = MapView::Get();
    SetMask(false);
    map.lockZoom = map.lockMove = map.lockMouseUp = false;
    IsActive = false;
    IsOptional = true;
    ConfineHud(false);
    data.newUser.Set(false);
    data.optionalTutorial.Set(true);
    Save();
    data.LockSaveData = false;
    Timer::After(load, 1, [] { Restarts::Get().TryShowAppIcon(); });
}

} // namespace qb
