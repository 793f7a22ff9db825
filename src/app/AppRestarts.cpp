/*
 * Takes a running game down and brings it up again, as a reload, a reboot, a rebuild or a scene
 * switch. Each passes BeginRestart first, then removes the old view with TakeViewDown, readies the
 * record and builds the new view with InitView before play resumes. The reload runs behind the
 * preloader and reports failures as the first load does. The other three run under a restart
 * screen through RunRestart, where a failure of any of them leads to the RebootScreen and from
 * there to RetryReboot.
 */
#include "app/AppCenter.h"
#include "app/RecordLoading.h"
#include "app/screens/Preloader.h"
#include "app/screens/RestartScreens.h"
#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/ports/CameraMoves.h"
#include "core/ports/HudView.h"
#include "economy/OfflineManager.h"
#include "economy/OwedRewards.h"
#include "economy/PrestigeManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/scene/Prefab.h"
#include "services/CrashReportLog.h"
#include "services/SDKManager.h"
#include "services/YarrowinAccountBehaviour.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/notices/NoticePushManager.h"
#include "services/sdk/VLSdk.h"
#include "ui/AudioManager.h"

#include <type_traits>

namespace qb {
namespace {

// A reboot reads the record anew, so what is paid must be stored. Storing for no reason would make this device's copy
// look newer than one that was played elsewhere meanwhile.
void SettleOwedRewards()
{
    if (OwedRewards::PayAll())
        DataManager::Instance().SaveDataCache();
}

void FlyInOverNewCentre()
{
    HudView::Get().SetOnlyShowCurrency(true);
    CameraMoves::Get().StartRebuildlMoveCamera();
}

// The news may have come during the restart, or its notice have gone with the old view.
void TellOfRemovedAccount()
{
    const auto& account = YarrowinAccountBehaviour::Instance();
    if (account.AppleDeleteStatus == YarrowinAccountBehaviour::APPLE_DELETE_STATUS_DELETED)
        account.ShowRemovalNotice();
}

void RebuildUserData()
{
    // The start record from the configuration is the base of the new centre. Saving at once means
    // that a reboot, should a later step fail, can read the rebuilt record.
    DataManager& data = DataManager::Instance();
    data.RebuildUserData(*UserData::Parse(ConfigManager::GetInitUserDataString()));
    data.SaveData();
}

void SelectSceneUserData()
{
    // Holds its own share of the record, which thus outlives the call even if DataManager replaces
    // its pointer meanwhile.
    const std::shared_ptr<UserData> record = DataManager::Instance().mainUserData;
    SelectSceneOf(*record);
    DataManager::Instance().InitUserData(record);
}

} // namespace

bool AppCenter::BeginRestart()
{
    // Refuses while a load runs or a restart screen is still up. The second test matters at the
    // end of a restart, when the load is over but the screen is still fading out.
    if (!isLoadOver || IsShowingScreen())
        return false;
    SetLoadOver(false);
    SettleOwedRewards();
    // The tweens end while the map and the canvas still stand; TakeViewDown destroys those later.
    tween::CompleteAll();
    return true;
}

// Closes the screen before it, so at most one is up. A RebootScreen is held under its own type as
// well, because RunRestart needs it to show an error.
template <class Screen>
Screen& AppCenter::OpenScreen(const char* templatePath)
{
    CloseScreen();
    Screen& opened = Instantiate(Prefab::Load(templatePath)).template Get<Screen>();
    restartScreen = opened;
    if constexpr (std::is_same_v<Screen, RebootScreen>)
        rebootScreen = opened;
    return opened;
}

void AppCenter::CloseScreen()
{
    rebootScreen = {};
    // The member is emptied before Destroy runs, so nothing that Destroy sets off finds the old
    // screen in it.
    if (restartScreen)
        std::exchange(restartScreen, {})->GetObject().Destroy();
}

Routine AppCenter::TakeViewDown()
{
    // What was closing when the restart began may have promised more since.
    SettleOwedRewards();
    // Either may be gone already when a retry follows a restart that failed halfway.
    for (const Ref<GameObject>& view : {mapObject, canvasObject})
        if (view)
            view->Destroy();
    co_await NextFrame();
}

// Whatever failed, the way on is a reboot: it finds the last record that was whole.
void AppCenter::RunRestart(Routine restart, std::string failureName)
{
    Start(
        *this, std::move(restart),
        [this] {
            CloseScreen();
            TellOfRemovedAccount();
        },
        [this, failureName](const StepError& error) {
            CrashReportLog::Error(failureName + error.Message());
            // The failure may come after the load was declared over, as the fade-out follows that.
            SetLoadOver(false);
            isReboot = true;
            // A failed reboot still has its screen and only gets the error. A failed rebuild or
            // scene switch has its own screen replaced first.
            if (!rebootScreen)
                OpenScreen<RebootScreen>("Quellbrook/Prefabs/RebootScreen");
            // The retry goes past BeginRestart, which would refuse it now that the load is not
            // over.
            rebootScreen->SetNetError([this] { RetryReboot(); });
        });
}

// --- Reload

void AppCenter::ReloadGame()
{
    if (!BeginRestart())
        return;
    SimpleDataManager::Reset();
    preloader = Preloader::Open();
    Start(
        *this, Reload(), [this] { FinishLoading(); }, [this](const StepError& error) { ShowLoadingError(error); });
}

Routine AppCenter::Reload()
{
    co_await WaitSeconds(0.3);
    SetLoadingPercent(0, 0);
    co_await TakeViewDown();
    co_await SimpleDataManager::Login();
    co_await LoadUserData();
    co_await InitView(false);
    co_await SDKManager::CheckIDFAAuthorization();
    co_await SDKManager::CheckAccount();
    StartGameOver();
    co_await WaitSeconds(0.5);
}

// --- Reboot

void AppCenter::RebootGame()
{
    if (BeginRestart())
        RetryReboot();
}

void AppCenter::RetryReboot()
{
    isReboot = true;
    SimpleDataManager::Reset();
    RunRestart(Reboot(), "RebootError:");
}

Routine AppCenter::Reboot()
{
    // Fades in before the old view goes and fades out after the new one is built, so the gap
    // between them stays covered.
    co_await OpenScreen<RebootScreen>("Quellbrook/Prefabs/RebootScreen").FadeIn();
    co_await TakeViewDown();
    VLSdk::Instance().startGameServer();
    co_await SimpleDataManager::Login();
    co_await LoadUserData();
    co_await InitView(true);
    RebootGameOver();
    co_await restartScreen->FadeOut();
}

void AppCenter::RebootGameOver()
{
    ResumePlay();
    isReboot = false;
    NoticePushManager::Instance().CleanNotification();
}

// --- Prestige rebuild

void AppCenter::RebuildGame()
{
    if (BeginRestart())
        RunRestart(Rebuild(), "RebuildError:");
}

Routine AppCenter::Rebuild()
{
    const Ref<RebuildScreen> screen = OpenScreen<RebuildScreen>("Quellbrook/Prefabs/RebuildScreen");
    co_await screen->FadeIn();
    // Sent before the record is rebuilt, so the index is still the old one: at 2 the event carries
    // 3.
    DataAnalysis::TraceEvent(analytics::NewCenterStart{.prestige_id = PrestigeManager::Instance().Index.Get() + 1});
    co_await TakeViewDown();
    // Waits until the view is gone, so that no map or canvas of the old centre stands when the
    // record changes.
    RebuildUserData();
    co_await screen->ShowDescription();
    co_await InitView(true);
    RebuildGameOver();
    co_await screen->FadeOut();
}

// Stands in for ResumePlay, but pays no saved rewards, updates no offline time and sets no timer
// for a package.
void AppCenter::RebuildGameOver()
{
    DataManager::Instance().InitDataEvent();
    TutorialManager::Instance().InitView(true);
    SetLoadOver(true);
    FlyInOverNewCentre();
    ScheduleAppIcon();
}

// --- Scene switch

void AppCenter::SelectScene(SceneType sceneType)
{
    if (!BeginRestart())
        return;
    DataManager::Instance().SelectScene(sceneType);
    isReboot = true;
    AudioManager::Instance().RefreshMusic();
    RunRestart(SwitchScene(), "SelectSceneError:");
}

Routine AppCenter::SwitchScene()
{
    co_await OpenScreen<SelectScreen>("Quellbrook/Prefabs/SelectScreen").FadeIn();
    co_await TakeViewDown();
    // Plays on with the record in memory. Unlike a reboot, a switch neither logs in nor asks the
    // server.
    SelectSceneUserData();
    co_await InitView(true);
    SelectSceneGameOver();
    co_await restartScreen->FadeOut();
}

void AppCenter::SelectSceneGameOver()
{
    DataManager::Instance().InitDataEvent();
    SetLoadOver(true);
    isReboot = false;
    OfflineManager::Instance().UpdateTime(true);
    // Only a switch made during the event tutorial gets the camera's flight, and it ends that
    // tutorial.
    if (TutorialManager& tutorial = TutorialManager::Instance(); tutorial.IsEventActive) {
        FlyInOverNewCentre();
        tutorial.EndEventTutorial();
    }
    ScheduleAppIcon();
}

} // namespace qb
