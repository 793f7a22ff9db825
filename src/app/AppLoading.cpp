/*
 * Brings the game from a cold start to play and holds the steps that the restarts share with it.
 * LoadingChain awaits one routine after another; a StepError thrown in one of them ends the chain
 * and reaches the failure callback given to Start. LoadUserData settles the record, InitView
 * builds the scene for it and ResumePlay sets play going, in that order. The shared steps tell the
 * kind of load by coldStart, isReboot and the preloader. A step that must keep the player out
 * awaits WaitForever, so the chain neither completes nor fails.
 */
#include "app/AppCenter.h"
#include "app/RecordLoading.h"
#include "app/StorageCheck.h"
#include "app/screens/Preloader.h"
#include "core/config/ConfigManager.h"
#include "core/config/HotUpdateManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/Settings.h"
#include "core/foundation/TimeHelper.h"
#include "economy/OfflineManager.h"
#include "economy/OwedRewards.h"
#include "economy/buffs/BuffManager.h"
#include "economy/store/ShopPackageManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/ObjectPool.h"
#include "logistics/scene/Map.h"
#include "services/CrashReportLog.h"
#include "services/NetManager.h"
#include "services/SDKManager.h"
#include "services/YarrowinAccountBehaviour.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"
#include "services/notices/NoticePushManager.h"

namespace qb {
namespace {

// Runs a step for its success or failure alone.
template <class T>
Routine Passes(Step<T> step)
{
    co_await step;
}

// The player's words for what stopped the loading; the codes go to the log.
std::string LoadingErrorText(std::string_view code)
{
    // Several codes share one text, and a code not listed gets the general one. The result is a
    // localization key, which ShowLoadingError looks up.
    if (code == "SDKInstallFailed" || code == "SDKLoginFailed" || code == "LoginError")
        return "ui_load_error_login";
    if (code == "GetUserDataError")
        return "ui_load_error_server";
    if (code == "InitUserDataError")
        return "ui_load_error_record";
    return "ui_load_error";
}

void TraceStep(const char* step)
{
    DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = step});
}

} // namespace

void AppCenter::StartLoading()
{
    // Until FinishLoading clears it, coldStart lets TraceColdStartStep report its steps. The
    // restarts run the same routines later and report none.
    coldStart = true;
    SetLoadOver(false);
    // Captured by value below, as the callback runs long after this method has returned.
    const std::int64_t startTime = TimeHelper::GetTimestampOfms();
    const auto done = [this, startTime] {
        FinishLoading();
        TraceStep("Complete");
        const auto elapsed = static_cast<int>(TimeHelper::GetTimestampOfms() - startTime);
        DataAnalysis::TraceEvent(analytics::LoadingComplete{.time = elapsed});
        YarrowinAccountBehaviour::Instance().ShowRemovalNotice();
    };
    const auto failed = [this](const StepError& error) {
        ShowLoadingError(error);
        DataAnalysis::TraceEvent(analytics::LoadingError{.err_type = error.Message()});
    };
    Start(*this, LoadingChain(), done, failed);
}

Routine AppCenter::LoadingChain()
{
    co_await CheckStorage(*this);
    co_await NetManager::Ping();
    // These two run side by side, and InitGameConfig begins only when both have ended.
    co_await WhenAll(*this, Passes(SDKManager::Init()), Passes(HotUpdateManager::StartLoadConfig()));
    co_await InitGameConfig();
    // Login follows InitGameConfig, which sets the host and the custom header for the requests,
    // and precedes LoadUserData, which asks the server for the record.
    co_await SimpleDataManager::Login();
    co_await LoadUserData();
    co_await InitView(false);
    co_await SDKManager::CheckIDFAAuthorization();
    co_await SDKManager::CheckAccount();
    co_await NextFrame();
    StartGameOver();
    // The load already counts as over, yet the preloader stays for the same half second that
    // InitView passes along with 100 percent. Only then does the callback close it.
    co_await WaitSeconds(0.5);
}

Routine AppCenter::InitGameConfig()
{
    SimpleDataManager::Reset();
    ConfigManager::CheckVerifiedVersion();
    SetLoadingPercent(85, 4);
    co_await ConfigManager::HandleConfig();
    co_await ConfigManager::LoadLoadStreamingAssetsConfig();

    // Read only now, since the two steps above have to bring the configuration in first.
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    SimpleDataManager::InitCustomHeader(misc.customHeaderSW, misc.customHeader, misc.customHeaderContent);
    SimpleDataManager::SetHost(misc.host);
    // The test is for equality, not for order: the value 1.4 stops version 1.4 and lets both 1.3
    // and 1.5 go on.
    if (misc.forceUpdateVersion == AppVersion())
        co_await StopForForcedUpdate();
}

Routine AppCenter::LoadUserData()
{
    TraceColdStartStep("LoadUserData");
    std::shared_ptr<UserData> localCopy = ReadLocalCopy(SDKManager::SDK_Ywid());
    // True for the cold start alone. A reload has a preloader too, but coldStart is false by then,
    // so its bar moves on only in InitView.
    const bool showsProgress = coldStart && !isReboot;
    if (showsProgress)
        SetLoadingPercent(95, 4);

    ServerCopy serverCopy;
    // Without an answer from the server the load fails, even if a local copy was read, because the
    // two could not be compared. Whatever the cause, the code becomes GetUserDataError; only the
    // crash log tells a reboot from a login.
    try {
        serverCopy =
            ReadServerCopy(co_await SimpleDataManager::RequestServer(std::string(ServerAction::getUserData), ""));
    } catch (const StepError&) {
        CrashReportLog::Error(isReboot ? "RebootGetUserDataError" : "LoginGetUserDataError");
        throw StepError("GetUserDataError", "ServerDataGetFailed");
    }

    // A copy that cannot be played gives way to the other one, and is kept. Nothing is stored or sent of it, so that
    // once it is mended, or the tables are, it plays again.
    if (!serverCopy.record)
        KeepAside(SDKManager::SDK_Ywid(), {.source = RecordCopy::Source::Server, .text = serverCopy.text});
    std::shared_ptr<UserData> record;
    bool mustUpdate = false;
    // The copies come in order of preference, and the first that passes is played. If a newer
    // device copy fails in InitUserData, it is kept aside and the server's copy gets its turn.
    // mustUpdate is worked out again for each copy, so it ends up belonging to the one chosen.
    for (const RecordCopy& copy : ChooseRecords(std::move(localCopy), serverCopy)) {
        mustUpdate = copy.record->forceUpdateVersion == AppVersion();
        try {
            // The scene has to be settled before InitUserData: the first call may turn an event
            // record back to the main scene, and the second selects the configuration for the
            // scene that results.
            LeaveUnplayableEvent(*copy.record);
            SelectSceneOf(*copy.record);
            // Under a forced update the copy still counts as chosen but is not initialised, since
            // StopForForcedUpdate halts the chain below before it could be played.
            if (!mustUpdate)
                DataManager::Instance().InitUserData(copy.record);
            record = copy.record;
            break;
        } catch (const std::exception& error) {
            Log::Error("InitUserDataError: {}", error.what());
            CrashReportLog::Error("InitUserDataError");
            CrashReportLog::Info(copy.text);
            KeepAside(SDKManager::SDK_Ywid(), copy);
            // The server's ban stands on a copy that cannot be played too: no other copy may take its place.
            if (copy.source == RecordCopy::Source::Server && copy.record->ban_user) {
                record = copy.record;
                break;
            }
        }
    }
    // No record means that each copy failed, or that there was none: the server's text could not
    // be read and the device had no copy.
    if (!record)
        throw StepError("InitUserDataError");
    if (mustUpdate)
        co_await StopForForcedUpdate();

    SDKManager::LogUserInfoUpdate();
    // A banned player stays at this step. It comes before InitView, so no scene is built.
    if (record->ban_user) {
        if (showsProgress)
            preloader->SetBan();
        co_await WaitForever();
    }
}

// With `rebuild` true the loading bar is left alone, as a restart screen covers the view instead
// of the preloader.
Routine AppCenter::InitView(bool rebuild)
{
    TraceColdStartStep("InitView");
    ResetPool();
    mapObject = Instantiate(Prefab::Load(Map::templatePath));
    InitCanvas();
    // The income buffs' countdowns go on the HUD, which has to be there.
    BuffManager::Instance().InitView();
    if (!rebuild)
        SetLoadingPercent(98, 0.5f);
    // Initialize reports its end through a callback. The copy held by the lambda resolves the step
    // that is awaited here.
    const Pending<> built;
    mapObject->Get<Map>().Initialize([built] { built.Resolve(); });
    co_await built;
    if (!rebuild)
        SetLoadingPercent(100, 0.5f);
}

void AppCenter::StartGameOver()
{
    TraceColdStartStep("StartGameOver");
    ResumePlay();
    TraceUserStatue();
}

// What follows every load of a record from the device or the server.
void AppCenter::ResumePlay()
{
    DataManager::Instance().InitDataEvent();
    if (OwedRewards::PaySaved())
        DataManager::Instance().SaveDataToServer();
    TutorialManager::Instance().InitView(false);
    OfflineManager::Instance().UpdateTime(true);
    // A restart may have begun within the three seconds. The flag is therefore read when the timer
    // fires, not when it is set.
    Timer::After(*this, 3, [this] {
        if (isLoadOver)
            ShopPackageManager::Instance().TryShowPackageByType(ShopPackageManager::byCalendar);
    });
    ScheduleAppIcon();
    // Comes last, because BeginRestart and the play limits take it as the sign that play is on.
    SetLoadOver(true);
}

// Apart from ResumePlay, since the rebuild and the scene switch end without ResumePlay and still
// need it.
void AppCenter::ScheduleAppIcon()
{
    Timer::After(*this, 1, [this] { TryShowAppIcon(); });
}

// The common end of a cold start and a reload. A reboot has no preloader to close and cleans the
// notifications in RebootGameOver.
void AppCenter::FinishLoading()
{
    coldStart = false;
    if (preloader)
        preloader->Close();
    NoticePushManager::Instance().CleanNotification();
}

void AppCenter::ShowLoadingError(const StepError& error)
{
    ShowTipPanel(Localization::Get(LoadingErrorText(error.Message())),
                 [this] {
                     if (preloader)
                         preloader->RetryLoadingGame();
                 },
                 {});
    Log::Warning("Loading failed: {} {}", error.Message(), error.Inner());
    CrashReportLog::Error("LoadingError:" + error.Message());
}

Routine AppCenter::StopForForcedUpdate()
{
    // A restart has no loading screen of its own to say it on.
    if (!preloader)
        preloader = Preloader::Open();
    preloader->SetForceUpdate();
    // Never resumes, so nothing after a `co_await` of this routine runs, and neither callback of
    // Start is called.
    co_await WaitForever();
}

void AppCenter::ShowTipPanel(std::string msg, std::function<void()> buttonFunc, std::string buttonText,
                             std::string msg2)
{
    // The panel belongs to the preloader. With none open, nothing shows and `buttonFunc` is not
    // called, so messages during play take another way.
    if (preloader)
        preloader->ShowTipPanel({.Description = std::move(msg),
                                 .Description2 = std::move(msg2),
                                 .YesText = std::move(buttonText),
                                 .ShowYes = true,
                                 .YesAction = std::move(buttonFunc)});
}

void AppCenter::ShowRealNamePanel(std::function<void(bool)> resultFunc)
{
    if (preloader)
        preloader->ShowRealNamePanel(std::move(resultFunc));
}

void AppCenter::HotUpdateLoadingEvent(std::string_view stage)
{
    // The stages stay between 15 and 60, below the 85 that InitGameConfig sets next, so the bar
    // goes forward. Another stage leaves it where it is.
    if (stage == "CheckLocalFiles")
        SetLoadingPercent(15, 0.2f);
    else if (stage == "LoadRemoteVersionFile")
        SetLoadingPercent(20, 2);
    else if (stage == "CheckAndUpdateFiles")
        SetLoadingPercent(58, 5);
    else if (stage == "TryCheckConfig")
        SetLoadingPercent(60, 0.2f);
}

void AppCenter::SetLoadingPercent(float p, float delay)
{
    // Cut at the top only: 120 becomes 100, while Reload can pass 0 to start the bar afresh.
    if (preloader)
        preloader->SetProgress(std::min(p, 100.f), delay);
}

void AppCenter::TraceColdStartStep(const char* step) const
{
    if (coldStart)
        TraceStep(step);
}

void AppCenter::ResetPool()
{
    ObjectPool::Reset();
}

} // namespace qb
