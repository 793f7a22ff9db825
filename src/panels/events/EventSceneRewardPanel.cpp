/*
 * Shows the milestones of the current event round and collects them once it has ended. Init
 * dresses the panel in the round's theme, gives each item its milestone and subscribes to the
 * status, from which ShowStatus sets up the button. OnButton then either enters the open event or
 * begins the collection. `collecting` holds what is still to be paid, while CollectRewards plays
 * the show and closes the panel.
 */
#include "panels/events/EventSceneRewardPanel.h"

#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/Utils.h"
#include "core/ports/Restarts.h"
#include "economy/events/EventSceneManager.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/EventSceneEvents.h"

namespace qb {
namespace {

int RoundId()
{
    return DataManager::Instance().GetEventSceneId();
}

} // namespace

void EventSceneRewardPanel::Init()
{
    // Settles a collection whose show was cut short, before the theme and the milestones are read.
    collecting.Pay();
    const int theme = EventSceneManager::ResourceId();
    // The round has been collected while this request stood in the queue.
    if (theme < 0)
        return CloseOver();

    Get<Image>("Rewards").SetSprite(fmt::format("Quellbrook/Event{}/Images/PubPopup/popup-window-pane", theme));
    Get<Image>("Banner").SetSprite(fmt::format("Quellbrook/Event{}/Images/EventScene/banner", theme));
    Get<Text>("Title/Text").SetKey(fmt::format("event_scene_reward_panel_{}", theme));
    Get<Text>("Desc").SetKey(fmt::format("event_scene_{}_desc", theme));

    // Init can run again on the same panel, and leftover entries would shift the ids given out
    // below.
    rewardItemList.clear();
    for (EventSceneRewardItemBaseView* item : At("Rewards").GetComponentsInChildren<EventSceneRewardItemBaseView>()) {
        rewardItemList.emplace_back(*item);
        // The size is taken after the item is added, so ids start at 1. The order of the items
        // under Rewards therefore decides which milestone each one shows.
        item->InitData(static_cast<int>(rewardItemList.size()), showing);
    }

    OnClick("EventBtn", &EventSceneRewardPanel::OnButton);
    Show("EventBtn", !SceneManager::Instance().IsEventScene());
    EventSceneManager& events = EventSceneManager::Instance();
    events.eventSceneStatus.Subscribe(showing, [this](EventSceneStatus status) { ShowStatus(status); });
    events.eventTimeSpan.OnChange(showing, [this](TimeSpan) { ShowCountdown(); });
}

void EventSceneRewardPanel::ShowStatus(EventSceneStatus status)
{
    using enum EventSceneStatus;
    // These two states have nothing to show, so the panel keeps its last look.
    if (status == None || status == UnRegist)
        return;
    // While the status is Regist the round has not opened: the button is dead and the countdown
    // runs to the start. Open makes it the way in, End the way to the rewards.
    Get<Button>("EventBtn").interactable = status != Regist;
    Get<Text>("EventBtn/Text").SetKey(status == End ? "ui_button_get_reward" : "button_enter");
    Show("Desc", status != Regist);
    Show("Banner/Time", status != End);
    // The caption depends on the status as well as the time, so it cannot wait for the next change
    // of eventTimeSpan.
    ShowCountdown();
    if (status == End) {
        Hide("Title/CloseBtn");
        DataAnalysis::TraceEvent(analytics::EventRewardPanelShow{.eventId = RoundId()});
    }
}

void EventSceneRewardPanel::ShowCountdown()
{
    const EventSceneManager& events = EventSceneManager::Instance();
    const bool isOpen = events.eventSceneStatus.Get() == EventSceneStatus::Open;
    SetText("Banner/Time/Text", Localization::Format(isOpen ? "event_scene_end_cd_title" : "event_scene_start_cd_title",
                                                     Utils::GetTimeFormatByTimeSpan(events.eventTimeSpan.Get())));
}

void EventSceneRewardPanel::OnButton()
{
    // Comes first, so a second tap cannot begin another collection or scene change.
    Get<Button>("EventBtn").interactable = false;
    EventSceneManager& events = EventSceneManager::Instance();
    if (events.eventSceneStatus.Get() == EventSceneStatus::End) {
        // The round's id and the count of rewards are read before BeginCollecting can alter
        // either.
        DataAnalysis::TraceEvent(analytics::EventRewardPanelClaim{
            .eventId = RoundId(), .eventRewardFinishedCount = DataManager::Instance().GetEventSceneRewardCount()});
        // Assigned before the routine starts, so the rewards are covered from its first step, even
        // if the panel closes at once.
        collecting = events.BeginCollecting();
        Start(showing, CollectRewards());
    } else if (events.eventSceneStatus.Get() == EventSceneStatus::Open) {
        Restarts::Get().SelectScene(SceneType::EventScene);
        ClosePanel();
        DataAnalysis::TraceEvent(analytics::EventEntryButtonTap{.eventId = RoundId()});
    }
}

// Only the show is this routine's: if it is cut short, `collecting` pays the rest.
Routine EventSceneRewardPanel::CollectRewards()
{
    for (const Ref<EventSceneRewardItemBaseView>& item : rewardItemList) {
        // Unfinished milestones are passed over without a wait. Three finished ones take 3 × 0.5
        // seconds, and with the closing half second the show lasts 2 seconds.
        if (!item->IsFinished())
            continue;
        item->PlayRewardAnimation();
        co_await WaitSeconds(0.25);
        item->GetReward();
        co_await WaitSeconds(0.25);
    }
    co_await WaitSeconds(0.5);
    ClosePanel();
}

} // namespace qb
