#pragma once

#include "engine/core/Global.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Reactive.h"

#include <functional>
#include <map>
#include <string>

namespace qb {

class GameObject;

// Leads a new player through the centre. The main tutorial is a script of ten steps, each of numbered sub-steps; the
// camera, the vans, the presorter and the panels tell it when one is done. While it runs, input is confined to what it
// points at and only its own checkpoints are saved. Four optional tutorials follow, which lock nothing and start when
// the player can afford their subject, and the first visit of an event has a fly-in.
class TutorialManager : public Singleton<TutorialManager> {
public:
    // The values of `optionalStep`.
    enum Optional { NoOptional, SecondOutlet, SecondLine, FirstRebuild, NewCentre };

    // At each load of the record, before every other manager.
    void InitData();
    // Once the view stands: starts the main tutorial, or resumes it from its last checkpoint.
    void InitView(bool rebuild);

    // --- The main tutorial

    bool IsAt(int atStep, int atSubStep) const;
    // The hook for whatever completes a sub-step. It does nothing at any other, so it may fire any number of times.
    // Answers whether the script moved on.
    bool Complete(int atStep, int atSubStep);
    // Runs the handler when a sub-step begins, or at once if it is the present one.
    void OnReach(const Scope& owner, int atStep, int atSubStep, std::function<void()> handler);
    // Moves on from wherever the script is. Outside the main tutorial it ends the last optional one.
    void NextSubStep();

    // --- The optional tutorials

    // Whether one has started and is not yet done.
    bool IsGuiding(Optional which) const;
    // After a change of gold: starts the next one, or withdraws the one that the player can no longer afford.
    void CheckOptionalTutoial();
    void EndOptional1();
    void EndOptional2();
    void EndOptional3();
    void StartOptional4();

    void EndEventTutorial();

    bool IsActive = false;
    bool IsOptional = false;
    bool IsEventActive = false;
    Reactive<int> step;
    Reactive<int> subStep;
    Reactive<int> optionalStep;

private:
    friend Singleton;
    TutorialManager() = default;

    void Resume();
    void NextStep();
    void Announce();
    void SendLog();
    void Perform();
    void MeetTheVan();
    void MeetTheCrew();
    void StartStep4();
    void StartStep5();
    void AddADock();
    void SpeedUpThePresorter();
    void ReadTheFigures();
    void CollectCoins();

    void SetMask(bool shown);
    void Speak();
    void FadeToTheRoad();
    void Save();
    void EndTutorial();

    void StartOptional1();
    void StartOptional2();
    void StartOptional3();
    // Each steps back from a guide that the gold no longer pays for.
    void StopOptional1() { StopOptional(); }
    void StopOptional2() { StopOptional(); }
    void StopOptional3() { StopOptional(); }
    void StopOptional();
    void EndOptional4();

    Scope load;
    Ref<GameObject> TutorialMask;
    Event<> subStepBegan;
    // The sub-steps that this installation has reported, as "4_3".
    std::map<std::string, bool> log;
};

} // namespace qb
