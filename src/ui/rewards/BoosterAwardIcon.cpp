/*
 * Writes a reward's own figures, such as its duration and multiple, onto its picture. SetAward
 * parses the reward's text and passes the booster to the virtual UpdateViewByAward, where the icon
 * checks that it is of the kind it can show. A booster of another kind is logged and leaves the
 * texts as they were.
 */
#include "ui/rewards/BoosterAwardIcon.h"

#include "core/config/ConfigManager.h"
#include "core/config/RewardConfigs.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/buffs/BuffManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/rewards/UtilBoosterView.h"

namespace qb {

void BoosterAwardIcon::SetAward(std::string_view boosterAward)
{
    if (const BoosterPtr booster = BoosterManager::TryFromString(boosterAward))
        UpdateViewByAward(*booster);
}

void BoosterAwardBuff::UpdateViewByAward(const Booster& boosterAward)
{
    const auto* group = dynamic_cast<const BoosterAddBuffGroup*>(&boosterAward);
    if (!group)
        return Log::Error("A buff's icon cannot show another kind of reward");

    const auto buff = BuffManager::PreviewFirstBuff(group->buffGroupId);
    // A group without a buff empties both texts, so an icon that is used again keeps no old
    // figures.
    GetObject().Get<Text>("TextTime").SetText(buff ? UtilBoosterView::GetTimeStrBaseSec(buff->Duration()) : "");
    // A first parameter of "2" shows as "x2". The list must not be empty, since front() is taken
    // unchecked.
    GetObject().Get<Text>("TextBuff").SetText(buff ? "x" + buff->ParamsToText().front() : "");
}

void BoosterAwardTimeProduct::UpdateViewByAward(const Booster& boosterAward)
{
    if (const auto* product = dynamic_cast<const BoosterProduct*>(&boosterAward))
        UpdateViewText(*product);
    else
        Log::Error("An income icon cannot show another kind of reward");
}

void BoosterAwardTimeProduct::UpdateViewText(const BoosterProduct& boosterAward)
{
    GetObject().Get<Text>("TextTime").SetText(UtilBoosterView::GetTimeStrBaseSec(boosterAward.duration));
}

void BuffTimerIcon::SetBuff(int buffGroupId)
{
    // This picks the virtual overload, so a derived icon overrides that one alone.
    SetBuff(ConfigManager::GetBuffGroupConfig(buffGroupId));
}

} // namespace qb
