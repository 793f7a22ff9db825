#pragma once

#include "core/ports/ManagerStarter.h"
#include "engine/core/Global.h"
#include "engine/reactive/Step.h"
#include "engine/scene/GameObject.h"

namespace qb {

class Preloader;

// The scene object that starts the game and keeps it running. It runs the loading chain behind the loading screen
// (AppLoading.cpp); from its end on it drives the rules each frame and answers pause, focus and quit (AppCenter.cpp).
class AppCenter : public Component, public Current<AppCenter>, private ManagerStarter {
public:
    // Runs the whole loading chain, at the start and as the retry of its error notice.
    void StartLoading();
    // True while the game is being played: not before the end of loading, and not during a restart.
    bool IsLoadOver() const { return isLoadOver; }
    // Whether the loading screen, or that of a restart, still covers the game.
    bool IsShowingScreen() const { return static_cast<bool>(preloader); }

    // A notice on the loading screen, for as long as there is one.
    void ShowTipPanel(std::string msg, std::function<void()> buttonFunc, std::string buttonText, std::string msg2 = {});

    void AppExit();
    void TryShowAppIcon();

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
    void FinishLoading();
    void ShowLoadingError(const StepError& error);
    Routine StopForForcedUpdate();
    void HotUpdateLoadingEvent(std::string_view stage);
    void SetLoadingPercent(float p, float delay);
    void TraceColdStartStep(const char* step) const;
    void StartManagers() override;
    void ResetPool();

    // Running

    void SetLoadOver(bool over);
    void OnPause(bool pauseStatus);
    void OnFocus(bool hasFocus);
    void SessionExpire();
    void ShowSessionNotice();
    void TraceUserStatue();

    Ref<Preloader> preloader;
    Ref<GameObject> canvasObject;
    bool isLoadOver = false;
    bool isReboot = false;
    bool coldStart = false;
    double pauseTs = 0;
};

} // namespace qb
