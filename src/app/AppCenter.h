#pragma once

#include "core/ports/ManagerStarter.h"
#include "core/ports/Restarts.h"
#include "engine/core/Global.h"
#include "engine/reactive/Step.h"
#include "engine/scene/GameObject.h"

namespace qb {

class Preloader;
class RebootScreen;
enum class PrivacyPolicyStatus;
class RestartScreen;

// The scene object that starts the game and keeps it running. It runs the loading chain behind the loading screen
// (AppLoading.cpp); from its end on it drives the rules each frame and answers pause, focus and quit (AppCenter.cpp).
// The four restarts run pieces of the chain again (AppRestarts.cpp).
class AppCenter : public Component, public Current<AppCenter>, public Restarts, private ManagerStarter {
public:
    // Runs the whole loading chain, at the start and as the retry of its error notice.
    void StartLoading();
    bool IsLoadOver() const override { return isLoadOver; }
    // Whether the loading screen, or that of a restart, still covers the game.
    bool IsShowingScreen() const { return preloader || restartScreen; }

    // A notice on the loading screen, for as long as there is one.
    void ShowTipPanel(std::string msg, std::function<void()> buttonFunc, std::string buttonText, std::string msg2 = {});
    void ShowRealNamePanel(std::function<void(bool)> resultFunc);

    void ReloadGame() override;
    void RebootGame() override;
    void RebuildGame() override;
    void SelectScene(SceneType sceneType) override;
    void AppExit() override;
    void TryShowAppIcon() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // Loading

    Routine LoadingChain();
    Routine InitGameConfig();
    Routine LoadUserData();
    Routine InitView(bool rebuild);
    void InitCanvas();
    void StartGameOver();
    void ResumePlay();
    void ScheduleAppIcon();
    void FinishLoading();
    void ShowLoadingError(const StepError& error);
    Routine StopForForcedUpdate();
    void HotUpdateLoadingEvent(std::string_view stage);
    void LoadingPrivacyPolicyEvent(PrivacyPolicyStatus status);
    void SetLoadingPercent(float p, float delay);
    void TraceColdStartStep(const char* step) const;
    void StartManagers() override;
    void ResetPool();

    // Restarts

    bool BeginRestart();
    void RunRestart(Routine restart, std::string failureName);
    template <class Screen>
    Screen& OpenScreen(const char* templatePath);
    void CloseScreen();
    Routine TakeViewDown();
    Routine Reload();
    void RetryReboot();
    Routine Reboot();
    void RebootGameOver();
    Routine Rebuild();
    void RebuildGameOver();
    Routine SwitchScene();
    void SelectSceneGameOver();

    // Running

    void SetLoadOver(bool over);
    void OnPause(bool pauseStatus);
    void OnFocus(bool hasFocus);
    void SessionExpire();
    void ShowSessionNotice();
    void TraceUserStatue();

    Ref<Preloader> preloader;
    Ref<RestartScreen> restartScreen;
    // The same screen while it is the reboot's.
    Ref<RebootScreen> rebootScreen;
    Ref<GameObject> mapObject;
    Ref<GameObject> canvasObject;
    bool isLoadOver = false;
    bool isReboot = false;
    bool coldStart = false;
    double pauseTs = 0;
};

} // namespace qb
