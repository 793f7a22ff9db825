// The optional tutorials. `optionalStep` is the one that shows, and the record holds the last one that was completed.
#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataManager.h"
#include "core/ports/Panels.h"
#include "economy/PrestigeManager.h"
#include "economy/tutorial/Pointing.h"
#include "economy/tutorial/TutorialManager.h"
#include "logistics/model/GeneratorManager.h"

namespace qb {
namespace {

// It returns a reference, so setting it writes to the record itself.
Reactive<int>& Completed()
{
    return DataManager::Instance().optionalTutorialStep;
}

bool HasSecondLine()
{
    const Generator* line = GeneratorManager::Instance().GetGenerator(2);
    return line && line->Unlocked.Get();
}

bool CanAfford(int optional)
{
    const TutorialConfig config = ConfigManager::GetTutorialConfig();
    const double prices[] = {config.tutorialRequestAmount1, config.tutorialRequestAmount2,
                             config.tutorialRequestAmount3};
    // Only 1 to 3 are valid here, as they index the three prices from 0. CheckOptionalTutoial
    // keeps to that by returning unless the completed one is 0 to 2.
    return DataManager::Instance().gold.Get() >= BigDouble(prices[optional - 1]);
}

} // namespace

bool TutorialManager::IsGuiding(Optional which) const
{
    // A guide runs while its number is one ahead of the record: SecondLine needs optionalStep 2
    // and a completed 1. Once both are 2 it is over.
    return !IsActive && IsOptional && optionalStep.Get() == which && Completed().Get() == which - 1;
}

void TutorialManager::CheckOptionalTutoial()
{
    const int completed = Completed().Get();
    // A new record has the optional tutorials switched on already, but they wait for the main one.
    if (!IsOptional || IsActive || completed < NoOptional || completed >= FirstRebuild)
        return;
    const int next = completed + 1;
    // Equal numbers mean that nothing is showing, and a lead of one means that the next guide is.
    // If what the player can afford has not changed, neither branch runs, so repeated calls do no
    // harm.
    if (optionalStep.Get() == completed && CanAfford(next)) {
        if (next == SecondOutlet)
            StartOptional1();
        else if (next == SecondLine)
            StartOptional2();
        else
            StartOptional3();
    } else if (optionalStep.Get() == next && !CanAfford(next)) {
        if (next == SecondOutlet)
            StopOptional1();
        else if (next == SecondLine)
            StopOptional2();
        else
            StopOptional3();
    }
}

void TutorialManager::StopOptional()
{
    // FirstRebuild starts without an arrow, so it has none to take away.
    if (optionalStep.Get() != FirstRebuild)
        MapView::Get().CancelArrowMapItem();
    // Back to the completed number, which lets CheckOptionalTutoial start the same guide again
    // later.
    optionalStep.Set(Completed().Get());
}

void TutorialManager::StartOptional1()
{
    optionalStep.Set(SecondOutlet);
    // The player may have done this unprompted, and then the guide ends without pointing at
    // anything.
    if (DataManager::Instance().conveyorOutStock.Get() >= 2)
        EndOptional1();
    else
        PointAtMapItem("PresortingMachine");
}

void TutorialManager::EndOptional1()
{
    // An already unlocked second line completes two guides at once: the record goes from 0 to 2,
    // and the third is next.
    optionalStep.Set(HasSecondLine() ? SecondLine : SecondOutlet);
    Completed().Set(optionalStep.Get());
    MapView::Get().CancelArrowMapItem();
}

void TutorialManager::StartOptional2()
{
    optionalStep.Set(SecondLine);
    if (HasSecondLine())
        EndOptional2();
    else
        PointAtMapItem("Generator2");
}

void TutorialManager::EndOptional2()
{
    optionalStep.Set(SecondLine);
    Completed().Set(optionalStep.Get());
    MapView::Get().CancelArrowMapItem();
}

void TutorialManager::StartOptional3()
{
    // From prestige index 2 on, the rebuild is behind the player, so the remaining guides are
    // closed together.
    if (PrestigeManager::Instance().Index.Get() < 2)
        optionalStep.Set(FirstRebuild);
    else
        EndOptional4();
}

void TutorialManager::EndOptional3()
{
    // This copies whichever step is showing, so it completes the third only while optionalStep is
    // FirstRebuild.
    Completed().Set(optionalStep.Get());
}

void TutorialManager::StartOptional4()
{
    optionalStep.Set(NewCentre);
    Panels::Open(PanelType::TutorialPanel);
    // Recorded as soon as the panel opens, so a reload will not offer it again. IsOptional stays
    // true, because NextSubStep needs it to reach EndOptional4.
    Completed().Set(NewCentre);
    DataManager::Instance().optionalTutorial.Set(false);
}

void TutorialManager::EndOptional4()
{
    IsOptional = false;
    Completed().Set(NewCentre);
    DataManager::Instance().optionalTutorial.Set(false);
}

} // namespace qb
