/*
 * Drives the event round from a one-second tick that derives the status from the saved window and
 * the clock, and opens a new round when none is registered and the player qualifies. The round
 * lives in the main record; the milestones, packages and dates held here are copies, rebuilt after
 * that record changes. Gold finishes milestones, whose rewards are stored in the round. After the
 * end, SettleEndedRound or the claim from BeginCollecting drops the round.
 */
#include "economy/events/EventSceneManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/BigString.h"
#include "core/foundation/StringUtils.h"
#include "core/foundation/SystemTime.h"
#include "core/foundation/Utils.h"
#include "core/ports/Restarts.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"
#include "engine/json/OrderedMap.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/MapManager.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/EventSceneEvents.h"

namespace qb {
namespace {

double Now()
{
    return static_cast<double>(SystemTime::GetTime());
}

// Works from the record and the clock, since `eventSceneStatus` is only as fresh as the last
// refresh.
bool HasEnded()
{
    return DataManager::Instance().GetEventSceneStatus(Now()) == EventSceneStatus::End;
}

EventPackageInfo ReadPackageGroup(std::string_view ids)
{
    EventPackageInfo group;
    // An unknown id still takes its place, because EventPackageInfo tells packages apart by
    // position. With "11,12,13" and no row for 12, package 13 must stay at place 2.
    for (const int id : Utils::StringtoIntArray(ids, ","))
        group.packageDatas.push_back({ConfigManager::GetShopPackageConfig(id).value_or(ShopPackageConfig{.id = id})});
    return group;
}

} // namespace

// The status comes from the saved round, so a milestone reached before a reload starts as finished
// and is neither stored nor reported again.
EventSceneRewardData::EventSceneRewardData(const EventSceneReward& row)
    : eventSceneReward(row), booster(BoosterManager::TryFromString(row.reward)),
      requirementText(BigString::ToString(std::floor(row.cash_requirement), 2)),
      rewardStatus(DataManager::Instance().IsEventSceneRewardFinished(row.id) ? RewardStatus::Finished
                                                                              : RewardStatus::UnFinished)
{
}

// Finishing is one-way, and exact equality is enough. For a requirement of 1000, gold of 999 only
// updates `currentGold`; 1000 also stores the reward and sends the event. A later 1500 returns at
// once, so `currentGold` stays at 1000, and spending gold does not undo the milestone.
void EventSceneRewardData::SetRewardStatus(BigDouble gold)
{
    if (IsFinished())
        return;
    if (gold >= BigDouble(eventSceneReward.cash_requirement)) {
        DataManager& data = DataManager::Instance();
        rewardStatus = RewardStatus::Finished;
        data.SetEventSceneReward(Id(), eventSceneReward.reward);
        DataAnalysis::TraceEvent(
            analytics::EventMilestoneAchieve{.eventId = data.GetEventSceneId(), .eventRewardId = Id()});
    }
    currentGold.Set(gold);
}

EventSceneManager::EventSceneManager()
{
    // The tick has its own scope, apart from `round`, so reloading the milestones does not stop
    // it.
    Timer::Every(process, 1, [this] { HandleEventScene(); });
}

int EventSceneManager::ResourceId()
{
    const auto& record = DataManager::Instance().mainUserData;
    return record && record->event_sceneData ? record->event_sceneData->resourceId : -1;
}

void EventSceneManager::Initialize()
{
    LoadEventPackage();
    LoadEventSceneTime();
    LoadEventSceneReward();
    // The view that is built next must not see the status of the record before.
    RefreshStatus();
}

void EventSceneManager::LoadEventPackage()
{
    eventPackageInfos.clear();
    int number = 0;
    for (const std::string& ids : StringUtils::StringSplit(ConfigManager::GetMiscConfig().eventPackageGroup, ";")) {
        // Groups are numbered from 1 and empty ones count too, since the number is matched with
        // ResourceId. "11,12,13;;21,22,23" fills keys 1 and 3.
        ++number;
        if (!ids.empty())
            Guard("eventPackageGroup", [&] { eventPackageInfos[number] = ReadPackageGroup(ids); });
    }
    // The theme comes from the held round, so without one no decorations are added.
    if (const EventPackageInfo* current = GetCurrentEventPackageInfo();
        current && SceneManager::Instance().IsEventScene())
        for (const std::string& name : current->GetDisplayNames())
            MapManager::Instance().AddMapDisplayName(name, false);
}

const EventPackageInfo* EventSceneManager::GetCurrentEventPackageInfo() const
{
    const auto group = eventPackageInfos.find(ResourceId());
    return group != eventPackageInfos.end() ? &group->second : nullptr;
}

EventSceneRewardData* EventSceneManager::GetEventSceneRewardDataById(int id)
{
    const auto milestone = eventSceneRewardDatas.find(id);
    return milestone != eventSceneRewardDatas.end() ? &milestone->second : nullptr;
}

// True only for an ended round with rewards waiting. A round still running is left alone and gives
// false, as does one dropped here.
bool EventSceneManager::SettleEndedRound()
{
    if (!HasEnded())
        return false;
    if (DataManager::Instance().IsCanGetEventSceneReward())
        return true;
    DropRound();
    return false;
}

OwedReward EventSceneManager::BeginCollecting()
{
    if (!HasEnded())
        return {};
    // With its gold gone, a game that is killed halfway cannot reach the paid milestones again.
    DataManager& data = DataManager::Instance();
    data.mainUserData->event_userdata.reset();
    return OwedRewards::Owe([this, &data] {
        // The claim may be paid after the round has gone, so the end is checked again before its
        // rewards are touched.
        if (!HasEnded())
            return;
        // The loop walks a copy, so it does not depend on the saved map staying unchanged while
        // rewards are collected. Each reward has its own guard, and the round is dropped only
        // after the last.
        for (const auto& [id, reward] : std::map(data.mainUserData->event_sceneData->rewards))
            Guard("event reward", [&] { data.GetEventSceneRewardById(id); });
        DropRound();
    });
}

// It rests while the game loads: the record may be on its way out.
void EventSceneManager::HandleEventScene()
{
    if (const Restarts* restarts = Port<Restarts>::Find(); !restarts || !restarts->IsLoadOver())
        return;
    // The decision below needs the present status. A round opened here shows in `eventSceneStatus`
    // at the next refresh.
    RefreshStatus();
    if (eventSceneStatus.Get() == EventSceneStatus::UnRegist && IsGeneratorUnlocked() &&
        DataManager::Instance().IsEventSceneNeedReset(Now()))
        OpenRound();
}

// With a start at 1000 and an end at 1600, time 900 leaves 100 seconds to the start and time 1100
// leaves 500 to the end. The span is set before the status, so a listener to the status finds the
// matching countdown. In other states the span keeps its last value.
void EventSceneManager::RefreshStatus()
{
    const DataManager& data = DataManager::Instance();
    const EventSceneStatus status = data.GetEventSceneStatus(Now());
    if (status == EventSceneStatus::Regist || status == EventSceneStatus::Open) {
        const EventSceneTime& window = *data.mainUserData->event_sceneTime;
        const double next = status == EventSceneStatus::Open ? window.endTimeStamp : window.startTimeStamp;
        eventTimeSpan.Set(SystemTime::ConvertDateTime(next) - SystemTime::GetDateTime());
    }
    eventSceneStatus.Set(status);
}

bool EventSceneManager::IsGeneratorUnlocked() const
{
    // Inside the event scene the line limit is not consulted.
    return SceneManager::Instance().IsEventScene() || GeneratorManager::Instance().GetHistoryMaxGeneratorId() >=
                                                          ConfigManager::GetMiscConfig().eventUserMaxGenLimit;
}

void EventSceneManager::OpenRound()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    // One reading serves all three stamps, so they fit together exactly. At 1000, with 300 seconds
    // of registration and 600 of play, the window is 1000, 1300 and 1900.
    const double now = Now();
    const double start = now + misc.eventRegistDuration;
    DataManager::Instance().ResetEventSceneTime({now, start, start + misc.eventDuration});
    Log::Info("Event Scene Resource Id = {}", ResourceId());
    LoadEventSceneTime();
    LoadEventSceneReward();
}

void EventSceneManager::DropRound()
{
    DataManager::Instance().ResetEventSceneData();
    // Rebuilds the milestones from the emptied record; otherwise they would keep the finished
    // marks of the dropped round.
    LoadEventSceneReward();
}

void EventSceneManager::LoadEventSceneTime()
{
    // A damaged record may hold stamps beyond the calendar; the status reads the stamps themselves, so such a date is
    // left out rather than stopping the load.
    const auto date = [](double stamp) -> std::optional<DateTime> {
        try {
            return SystemTime::ConvertDateTime(stamp);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    const auto& record = DataManager::Instance().mainUserData;
    const EventSceneTime* window = record && record->event_sceneTime ? &*record->event_sceneTime : nullptr;
    // Each stamp is converted by itself, so one bad date leaves the other two in place.
    registDateTime = window ? date(window->registTimeStamp) : std::nullopt;
    startDateTime = window ? date(window->startTimeStamp) : std::nullopt;
    endDateTime = window ? date(window->endTimeStamp) : std::nullopt;
}

void EventSceneManager::LoadEventSceneReward()
{
    // The old gold subscription must end before the milestones it updates are destroyed.
    round.Clear();
    eventSceneRewardDatas.clear();
    for (const auto& [key, row] : ConfigManager::GetEventSceneRewards())
        eventSceneRewardDatas.try_emplace(row.id, row);

    DataManager& data = DataManager::Instance();
    // `data.gold` is followed only in the event scene. Elsewhere the saved event gold is checked
    // once, which still finishes milestones it already covers.
    if (SceneManager::Instance().IsEventScene())
        data.gold.Subscribe(round, [this](BigDouble gold) { SetEventSceneRewardStatus(gold); });
    else
        Guard("event gold", [&] { SetEventSceneRewardStatus(data.GetEventSceneGold()); });
}

void EventSceneManager::SetEventSceneRewardStatus(BigDouble gold)
{
    // Milestones are tested independently, so one jump can finish several: gold of 1500 passes
    // requirements of 100 and 1000 together.
    for (auto& [id, milestone] : eventSceneRewardDatas)
        milestone.SetRewardStatus(gold);
}

} // namespace qb
