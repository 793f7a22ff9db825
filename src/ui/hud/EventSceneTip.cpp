/*
 * Shows one of two buttons, chosen by the event's status and the scene the player is in: the
 * entrance outside the event, the way home inside it. OnStart makes the subscriptions; from then
 * on ShowStatus decides what is visible, and keeps the status for OpenEvent's analytics. The name
 * and the time are rewritten when the language changes, and the time also when the remaining span
 * does. The status End leads on to OnEnd.
 */
#include "ui/hud/EventSceneTip.h"

#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/Utils.h"
#include "core/ports/DialogData.h"
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "economy/events/EventSceneManager.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/EventSceneEvents.h"
#include "ui/hud/MainUI.h"
#include "ui/skins/SceneSkins.h"

namespace qb {
namespace {

bool InEvent()
{
    return SceneManager::Instance().IsEventScene();
}

void ShowEndNotice()
{
    // Yes is the only way on, as the No and close buttons are left out, so the notice ends in the
    // main scene.
    Panels::Open(PanelType::WarningPanel,
                 WarningData{.Title = Localization::Get("ui_quit_title"),
                             .Description = Localization::Get("event_scene_1_end_tipps"),
                             .YesText = Localization::Get("ui_quit_yes"),
                             .ShowNo = false,
                             .ShowClose = false,
                             .OnYes = [] { Restarts::Get().SelectScene(SceneType::MainScene); }});
}

} // namespace

void EventSceneTip::OnStart()
{
    EventSceneManager& events = EventSceneManager::Instance();
    Localization::LanguageChanged().Subscribe(*this, [this] { OnLocalize(); });
    GetObject().Get<Button>("Main/Btn").onClick.Subscribe(*this, [this] { GoHome(); });
    GetObject().Get<Button>("Event/Btn").onClick.Subscribe(*this, [this] { OpenEvent(); });
    events.eventSceneStatus.Subscribe(*this, [this](EventSceneStatus status) { ShowStatus(status); });
    events.eventTimeSpan.OnChange(*this, [this](TimeSpan) { ShowTime(); });
    // This switches the component's own object, while ShowStatus switches the children Main and
    // Event, so the two conditions do not overwrite each other.
    MainUI::HideWhileOnlyCurrency(*this);
}

void EventSceneTip::ShowStatus(EventSceneStatus status)
{
    using enum EventSceneStatus;
    // Stored before the early return, so None is remembered too, while the buttons stay as they
    // were.
    currentStatus = status;
    if (status == None)
        return;
    GameObject& event = GetObject().At("Event");
    GetObject().At("Main").SetActive(InEvent() && status != UnRegist);
    event.SetActive(!InEvent() && (status == Regist || status == Open));
    if (event.IsActiveSelf()) {
        event.Get<Image>("Btn").grey = status == Regist;
        // Formatted on the stack, as is the name's key: the status changes as the game runs.
        fmt::memory_buffer icon;
        AppendSceneSprite(icon, AutomaticTarget::Btn_EventScene_Entrance);
        event.Get<Image>("Btn/Icon").SetSprite(std::string_view(icon.data(), icon.size()));
        OnLocalize();
    }
    if (status == End)
        OnEnd();
}

void EventSceneTip::OnLocalize()
{
    // Without a positive theme the name stays as it was; theme 2, for example, gives
    // event_scene_2_name.
    if (const int theme = EventSceneManager::ResourceId(); theme > 0) {
        fmt::memory_buffer key;
        fmt::format_to(fmt::appender(key), "event_scene_{}_name", theme);
        GetObject().Get<Text>("Event/Btn/Name").SetKey(std::string_view(key.data(), key.size()));
    }
    ShowTime();
}

void EventSceneTip::ShowTime()
{
    const TimeSpan left = EventSceneManager::Instance().eventTimeSpan.Get();
    GetObject().Get<Text>("Event/Btn/Time/Text").SetText(Utils::GetTimeFormatByTimeSpan(left));
}

void EventSceneTip::OnEnd()
{
    // Inside the event the end is only announced. Outside it, the rewards panel follows after 120
    // frames, two seconds at 60 frames a second, and only if SettleEndedRound returns true.
    constexpr int framesBeforeRewards = 120;
    if (InEvent())
        ShowEndNotice();
    else if (EventSceneManager::Instance().SettleEndedRound())
        Timer::AfterFrames(*this, framesBeforeRewards, [] { Panels::Push(PanelType::EventSceneRewardPanel); });
}

void EventSceneTip::GoHome()
{
    Restarts::Get().SelectScene(SceneType::MainScene);
    // Read after the scene has been asked for: if the load is not over yet, the button takes no
    // second tap.
    GetObject().Get<Button>("Main/Btn").interactable = Restarts::Get().IsLoadOver();
    DataAnalysis::TraceEvent(analytics::EventExitButtonTap{.eventId = DataManager::Instance().GetEventSceneId()});
}

void EventSceneTip::OpenEvent()
{
    Panels::Open(PanelType::EventSceneRewardPanel);
    DataAnalysis::TraceEvent(
        analytics::EventEntryHUDButtonTap{.eventId = DataManager::Instance().GetEventSceneId(),
                                          .eventStatus = currentStatus == EventSceneStatus::Regist ? 1 : 2});
}

} // namespace qb
