/*
 * Ties the game's life to the engine's: it wires up ports and signals on creation, opens the
 * loading screen on start and, after a short splash, sets the loading chain going. From then on
 * isLoadOver is the gate. While it is false, the frame loop and the pause and focus handlers
 * return without doing anything, so the managers they use are touched only once loading has ended.
 * A lost session is the exception: it can be reported at any time, and its notice waits for the
 * canvas if need be.
 */
#include "app/AppCenter.h"

#include "app/screens/Preloader.h"
#include "core/config/ConfigManager.h"
#include "core/config/HotUpdateManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/AppScreen.h"
#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/Settings.h"
#include "core/ports/DialogData.h"
#include "economy/OfflineManager.h"
#include "economy/OwedRewards.h"
#include "economy/TimeProfitManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/offers/AdVanPackageManager.h"
#include "economy/store/Purchase.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Files.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "services/CrashReportLog.h"
#include "services/LanguageSDK.h"
#include "services/PrivacyPolicyManager.h"
#include "services/SDKManager.h"
#include "services/YarrowinSDKBehaviour.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"
#include "services/notices/NoticePushManager.h"
#include "ui/AudioManager.h"
#include "ui/popup/PopupManager.h"

namespace qb {

void AppCenter::OnCreate()
{
    // The ports are provided before the rest of the set-up, so later calls through them can reach
    // this object. ManagerStarter is a private base, so only code inside the class can hand the
    // object over as one.
    MakeCurrent();
    Port<ManagerStarter>::Provide(*this, *this);
    Port<Restarts>::Provide(*this, *this);

    DataAnalysis::Initialize();
    AppScreen::Init();
    DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = "Begin"});
    CrashReportLog::SetRelease(AppVersion());

    Engine& engine = Engine::Get();
    // These signals are connected long before loading ends; OnPause and OnFocus themselves ignore
    // what comes too early.
    engine.paused.OnChange(*this, [this](bool paused) { OnPause(paused); });
    engine.focused.OnChange(*this, [this](bool focused) { OnFocus(focused); });
    engine.quitting.Subscribe(*this, [this] { ResetPool(); });
    YarrowinSDKBehaviour::Instance().pushMessage.Subscribe(*this, &NoticePushManager::OnPushNotificationClickBack);
    SimpleDataManager::SessionExpired().Subscribe(*this, [this] { SessionExpire(); });
}

void AppCenter::LoadingPrivacyPolicyEvent(PrivacyPolicyStatus status)
{
    // The loading screen may be gone by the time a status arrives, hence the test.
    if (preloader)
        preloader->SetPrivacyPolicyStatus(status);
}

void AppCenter::OnStart()
{
    // The loading screen speaks before the config has been loaded, with the texts that came with the app.
    Localization::Import(Files::Read(Files::AssetPath("cache/Lang.txt")));
    LanguageSDK::Instance().Init();
    preloader = Preloader::Open();

    // Subscribed before the timer below starts the loading chain, so that stages and statuses
    // reported by the chain already have a listener.
    HotUpdateManager::LoadingEvent().Subscribe(*this, [this](std::string_view stage) { HotUpdateLoadingEvent(stage); });
    PrivacyPolicyManager::LicensedEvent().Subscribe(
        *this, [this](PrivacyPolicyStatus status) { LoadingPrivacyPolicyEvent(status); });
    // The crash log gets the user's id on every success, but the loading screen only while it is
    // still there.
    SDKManager::SDKSuccessEvent().Subscribe(*this, [this] {
        CrashReportLog::SetUserId(SDKManager::SDK_Ywid());
        if (preloader)
            preloader->SetUserId();
    });

    // The same two seconds serve the progress bar and the timer, so the bar is given its move to 5
    // percent for just as long as the chain is held back. Change both together.
    constexpr float splashSeconds = 2;
    SetLoadingPercent(5, splashSeconds);
    Timer::After(*this, splashSeconds, [this] { StartLoading(); });
}

// The frame loop. The rules run in a fixed order, and an error in one does not keep the others from their turn.
void AppCenter::Update()
{
    if (isLoadOver)
        Guard("OfflineManager", [] { OfflineManager::Instance().UpdateTime(false); });
    // Tested again, as a long absence has just begun a reboot.
    if (!isLoadOver)
        return;
    // Read once, so that all the rules below advance by the same step within a frame.
    const float dt = Time::Delta();
    Guard("TimeProfitManager", [dt] { TimeProfitManager::Instance().UpdateData(dt); });
    Guard("DataHelper", [dt] { DataHelper::Instance().UpdateData(dt); });
    Guard("VanManager", [dt] { VanManager::Instance().UpdateData(dt); });
    Guard("ConveyorManager", [dt] { ConveyorManager::Instance().UpdateData(dt); });
    Guard("AdVanPackageManager", [dt] { AdVanPackageManager::Instance().UpdateData(dt); });
    Guard("BuffManager", [dt] { BuffManager::Instance().UpdateData(dt); });
    // Comes after the rules and behind the gate above, so a press of Back during loading never
    // reaches the popups. One press makes both calls, in this order.
    if (Input::BackPressed()) {
        PopupManager::Instance()->OnOverlayClick();
        PopupManager::Instance()->OnQuitGameWarning();
    }
}

void AppCenter::SetLoadOver(bool over)
{
    // The two flags are opposites and must change together, so set isLoadOver through this method
    // rather than directly.
    isLoadOver = over;
    YarrowinSDKBehaviour::Instance().SetLoading(!over);
}

void AppCenter::OnPause(bool pauseStatus)
{
    if (!isLoadOver)
        return;
    // Rewards still owed are paid before the two saves, so that the saved data can include them.
    // The time noted here is what the resume branch measures the absence against.
    if (pauseStatus) {
        pauseTs = Time::RealSinceStartup();
        OwedRewards::PayAll();
        NoticePushManager::Instance().UpdateSendNotification();
        DataManager::Instance().SaveDataToServer();
        // Truncation gives the limit a whole second's grace: with an offlineStartTime of 60, an
        // absence of 60.9 seconds counts as 60 and is still short, while one of 61 seconds is not.
        SimpleDataManager::ForceSaveToServer();
    } else if (std::trunc(Time::RealSinceStartup() - pauseTs) <= ConfigManager::GetMiscConfig().offlineStartTime) {
        // A longer absence ends in a reboot, which clears them.
        NoticePushManager::Instance().CleanNotification();
    }
    // Told of both pause and resume, whatever the length of the absence.
    Purchase::Instance().OnAppPause(pauseStatus);
}

void AppCenter::OnFocus(bool hasFocus)
{
    if (!isLoadOver)
        return;
    // The music is checked on both gain and loss of focus, but the player's figures are sent only
    // on loss.
    AudioManager::Instance().CheckMusic(hasFocus);
    if (!hasFocus)
        TraceUserStatue();
}

void AppCenter::SessionExpire()
{
    // The exchange sets the flag and returns its old value, so only the first report opens the
    // notice and repeats do nothing. During a reboot the test stops before the exchange: the flag
    // stays as it was, and a report after the reboot can still get through.
    if (!isReboot && !std::exchange(DataManager::Instance().sessionExpired, true))
        ShowSessionNotice();
}

// The only way on is to quit. Without a canvas nothing shows yet, and InitCanvas asks again.
void AppCenter::ShowSessionNotice()
{
    Panels::Open(PanelType::WarningPanel, WarningData{.Description = Localization::Get("ui_check_accout_notice"),
                                                      .YesText = Localization::Get("rating_ask_feedback_btn_yes"),
                                                      .NoText = Localization::Get("rating_ask_feedback_btn_no"),
                                                      .ShowNo = false,
                                                      .ShowClose = false,
                                                      .StaysOnTop = true,
                                                      .OnYes = [this] { AppExit(); }});
}

void AppCenter::InitCanvas()
{
    canvasObject = Instantiate(Prefab::Load("Quellbrook/Prefabs/UI/Canvas"));
    // The audio manager is shared and can already be set up when a restart builds the view again.
    // Then only its events are hooked up, and the full Init is left to the first canvas.
    if (AudioManager& audio = AudioManager::Instance(); audio.IsInitialised())
        audio.InitEvent();
    else
        audio.Init();
    // Must follow the creation of the canvas, as this is the second chance for a notice raised
    // while there was nothing to show it on.
    if (DataManager::Instance().sessionExpired)
        ShowSessionNotice();
}

void AppCenter::AppExit()
{
    Engine::Get().RequestQuit();
}

void AppCenter::TryShowAppIcon()
{
    // The first call opens the window of time in which the icon may show.
    if (!TutorialManager::Instance().IsActive && !SceneManager::Instance().IsEventScene())
        DataManager::Instance().IsTarvoIconDisplay();
}

void AppCenter::TraceUserStatue()
{
    // Gathers the figures once and sends them twice, as lasting properties of the user and as an
    // event, so the two always agree. A new figure has to be added to both structures.
    const ConveyorManager& conveyor = ConveyorManager::Instance();
    const VanManager& fleet = VanManager::Instance();
    const analytics::UserStatus status{.transport_speed = fleet.GetEfficiencyPerMinute(),
                                       .sorting_speed = conveyor.GetEfficiency(),
                                       .packing_speed = GeneratorManager::Instance().GetEfficiencyPerMinute(),
                                       .unloading_time = static_cast<float>(fleet.GetUnloadingTime()),
                                       .conveyor_out_count = conveyor.GetOutStockCount(),
                                       .conveyor_in_count = conveyor.GetInStockCount(),
                                       .van_count = fleet.GetCount(),
                                       .diamonds = DataManager::Instance().gem.Get()};
    // In the status the prestige and maxgen ids are only markers for common fields. The user
    // properties need plain numbers, so each marker is looked up here, and its current value must
    // be held as an int.
    const auto common = [](analytics::CommonField field) { return std::get<int>(CurrentValue(field)); };
    const analytics::UserProperty property{.user_prestige_id = common(status.prestige_id),
                                           .user_maxgen_id = common(status.maxgen_id),
                                           .user_transport_speed = status.transport_speed,
                                           .user_sorting_speed = status.sorting_speed,
                                           .user_packing_speed = status.packing_speed,
                                           .user_unloading_time = status.unloading_time,
                                           .user_conveyor_out_count = status.conveyor_out_count,
                                           .user_conveyor_in_count = status.conveyor_in_count,
                                           .user_van_count = status.van_count,
                                           .user_diamonds = status.diamonds};
    DataAnalysis::UserSet(UserTraceType::USER_SET, property);
    DataAnalysis::TraceEvent(status);
}

} // namespace qb
