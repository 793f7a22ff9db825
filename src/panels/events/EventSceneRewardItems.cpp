/*
 * Draws one event milestone and follows the gold held towards it. InitData finds the milestone by
 * its id, lets the concrete view fill in its part through InitReward, and subscribes ShowProgress,
 * which hands the outcome to InitByStatus. At collection the panel asks IsFinished, then calls
 * PlayRewardAnimation for the show and GetReward for the reward itself.
 */
#include "panels/events/EventSceneRewardItems.h"

#include "core/config/ConfigManager.h"
#include "core/config/MapConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/BigString.h"
#include "core/ports/Feedback.h"
#include "economy/events/EventSceneManager.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace qb {

void EventSceneRewardItemBaseView::InitData(int rewardId, const Scope& showing)
{
    // Set first, because Milestone looks the data up by this id.
    id = rewardId;
    EventSceneRewardData* milestone = Milestone();
    GetObject().SetActive(milestone && milestone->booster);
    // From here on the milestone and its booster are known to exist; without this return a missing
    // row would be dereferenced.
    if (!GetObject().IsActiveSelf())
        return;
    GetObject().Get<Text>("Count").SetText(std::to_string(milestone->booster->GetCount()));
    InitReward(*milestone);
    // Takes off the grey and the tick that a collection in an earlier showing may have left.
    InitByGray(false);
    // The callback holds a plain pointer, so the milestone must stay alive for as long as
    // `showing` does.
    milestone->currentGold.Subscribe(showing, [this, milestone](BigDouble) { ShowProgress(*milestone); });
}

bool EventSceneRewardItemBaseView::IsFinished() const
{
    const EventSceneRewardData* milestone = Milestone();
    // A missing milestone or booster counts as unfinished. PlayRewardAnimation checks neither and
    // relies on being called after this has returned true.
    return milestone && milestone->booster && milestone->IsFinished();
}

void EventSceneRewardItemBaseView::PlayRewardAnimation()
{
    const Booster& reward = *Milestone()->booster;
    Feedback::Fly(GetObject().At("Icon"), reward.FlyType(), static_cast<float>(reward.GetCount()), {});
    InitByGray(true);
}

void EventSceneRewardItemBaseView::GetReward() const
{
    DataManager::Instance().GetEventSceneRewardById(id);
}

void EventSceneRewardItemBaseView::ShowProgress(const EventSceneRewardData& milestone)
{
    const bool finished = milestone.IsFinished();
    const BigDouble gold = milestone.currentGold.Get();
    // Gold beyond the goal is not shown: 150 held towards 100 reads as 100/100 with a full bar,
    // while 25 gives 25/100 and a share of 0.25.
    const std::string held = finished ? milestone.requirementText : BigString::ToString(gold, 2);
    const double share = finished ? 1 : gold.ToDouble() / milestone.eventSceneReward.cash_requirement;
    GetObject().Get<Text>("Requirement/Text").SetText(fmt::format("{}/{}", held, milestone.requirementText));
    GetObject().Get<Slider>("Requirement").SetValue(static_cast<float>(share));
    InitByStatus(finished);
}

void EventSceneRewardItemBaseView::InitByGray(bool gray)
{
    GetObject().Get<Image>().grey = gray;
    GetObject().Get<Image>("Icon").grey = gray;
    GetObject().At("Finished").SetActive(gray);
}

EventSceneRewardData* EventSceneRewardItemBaseView::Milestone() const
{
    return EventSceneManager::Instance().GetEventSceneRewardDataById(id);
}

void EventSceneRewardItemBigView::InitReward(const EventSceneRewardData& milestone)
{
    const EventSceneReward& row = milestone.eventSceneReward;
    GetObject().Get<Text>("Name").SetKey(row.reward_name);
    GetObject().Get<Text>("Desc").SetText(Localization::FormatList(row.reward_desc, milestone.booster->ParamsToText()));
}

void EventSceneRewardItemNormalView::InitReward(const EventSceneRewardData& milestone)
{
    GetObject().Get<Image>("Icon").SetSprite(
        ConfigManager::GetResourceConfig(milestone.eventSceneReward.reward_icon).path);
}

void EventSceneRewardItemNormalView::InitByStatus(bool finished)
{
    // With resource id 3 an open milestone uses activity3_popup_icon_bg; a finished one drops the
    // number and uses activity_popup_icon_bg, which is the same for every theme.
    const std::string theme = finished ? "" : std::to_string(EventSceneManager::ResourceId());
    GetObject().Get<Image>().SetSprite(fmt::format("Quellbrook/Images/EventScene/activity{}_popup_icon_bg", theme));
}

} // namespace qb
