/*
 * Moves the tutorial through pairs of step and sub-step and tells the rest of the game where it
 * stands. InitData takes the state from the record, and InitView then starts whichever tutorial is
 * active. Each move of the main script goes through Announce, which logs the pair, performs it and
 * then wakes the handlers registered with OnReach. Performing a sub-step may itself move the
 * script on, so these calls can nest.
 */
#include "economy/tutorial/TutorialManager.h"

#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/ports/CameraMoves.h"
#include "economy/PrestigeManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/EventSceneEvents.h"
#include "services/analytics/QuestEvents.h"

namespace qb {
namespace {

constexpr std::string_view tutorialLog_key = "tutorialLog1.0";

std::map<std::string, bool> ReadLog()
{
    // A damaged log counts as empty: sub-steps are then reported again, but loading goes on.
    try {
        return FromJson<std::map<std::string, bool>>(Preferences::GetString(tutorialLog_key, "{}"));
    } catch (const JsonError& error) {
        Log::Warning("The tutorial's log is damaged: {}", error.what());
        return {};
    }
}

} // namespace

void TutorialManager::InitData()
{
    DataManager& data = DataManager::Instance();
    // Drops what the previous load subscribed. Otherwise InitView would add a second camera
    // listener, and one arrival would advance the script twice.
    load.Clear();
    log = ReadLog();
    // The record before this one may have been left in the middle of its tutorial.
    data.LockSaveData = false;

    // A new user gets either the event's fly-in or the main tutorial, never both.
    IsEventActive = data.newUser.Get() && SceneManager::Instance().IsEventScene();
    IsActive = data.newUser.Get() && !IsEventActive;
    IsOptional = data.optionalTutorial.Get() && !IsEventActive;
    subStep.Set(0);
    step.Set(data.tutorialStep.Get());
    optionalStep.Set(data.optionalTutorialStep.Get());

    if (IsEventActive)
        DataAnalysis::TraceEvent(analytics::EventSceneShow{.eventId = data.GetEventSceneId()});
}

void TutorialManager::InitView(bool rebuild)
{
    if (IsActive) {
        // Subscribed before Resume, which can already set the camera moving. Any arrival advances
        // the script, whatever sub-step it is at.
        CameraMoves::Get().arrived.Subscribe(load, [this] { NextSubStep(); });
        Resume();
    }
    // The game was closed on the way into the event, and there is no fly-in to wait for.
    if (IsEventActive)
        EndEventTutorial();
    if (!rebuild && IsOptional && PrestigeManager::Instance().Index.Get() > 1)
        EndOptional4();
}

bool TutorialManager::IsAt(int atStep, int atSubStep) const
{
    return IsActive && step.Get() == atStep && subStep.Get() == atSubStep;
}

bool TutorialManager::Complete(int atStep, int atSubStep)
{
    if (!IsAt(atStep, atSubStep))
        return false;
    NextSubStep();
    return true;
}

void TutorialManager::OnReach(const Scope& owner, int atStep, int atSubStep, std::function<void()> handler)
{
    const auto check = [this, atStep, atSubStep, handler = std::move(handler)] {
        if (IsAt(atStep, atSubStep))
            handler();
    };
    // Subscribed before the immediate check, so a sub-step that begins while the handler runs is
    // not missed.
    subStepBegan.Subscribe(owner, check);
    check();
}

void TutorialManager::NextStep()
{
    // Set before the step, so leaving 3, 2 passes through 3, 1 and not 4, 2. Nothing is announced
    // until both are right.
    subStep.Set(1);
    step.Set(step.Get() + 1);
    Announce();
}

void TutorialManager::NextSubStep()
{
    if (IsActive) {
        subStep.Set(subStep.Get() + 1);
        Announce();
    } else if (IsOptional && optionalStep.Get() == NewCentre) {
        EndOptional4();
    }
}

// Listeners come last, as one of them may find the sub-step done already and move on.
void TutorialManager::Announce()
{
    // Remembered because Perform may move on by itself, as 2, 4 does to 3, 1. The inner call has
    // then raised the event, and the outer one must not repeat it.
    const int atStep = step.Get(), atSubStep = subStep.Get();
    SendLog();
    Perform();
    if (IsAt(atStep, atSubStep))
        subStepBegan.Raise();
}

void TutorialManager::SendLog()
{
    const std::string key = fmt::format("{}_{}", step.Get(), subStep.Get());
    // emplace succeeds only for a new key, so replaying from a checkpoint does not report "4_3"
    // twice.
    if (log.emplace(key, true).second) {
        Log::Info("SendLog:{}", key);
        DataAnalysis::TraceEvent(analytics::TutorialStep{.step = step.Get(), .sub_step = subStep.Get()});
    }
    Preferences::SetString(tutorialLog_key, ToJson(log));
}

void TutorialManager::Save()
{
    DataManager& data = DataManager::Instance();
    // The finished step is stored: after a save at step 5, Resume calls NextStep and goes on with
    // 6.
    data.tutorialStep.Set(step.Get());
    data.TutorialSaveDataToServer();
}

void TutorialManager::EndEventTutorial()
{
    DataManager& data = DataManager::Instance();
    IsEventActive = false;
    // Both the event and the main tutorial need newUser, so neither starts at the next load.
    data.newUser.Set(false);
    data.TutorialSaveDataToServer();
}

} // namespace qb
