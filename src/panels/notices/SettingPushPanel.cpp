/*
 * Ties six toggles to the player's notice switches and reports their state. A change goes straight
 * to NoticePushManager, so closing has nothing left to save. When the panel is destroyed, the
 * switches are read back from the manager and sent to analytics.
 */
#include "panels/notices/SettingPushPanel.h"

#include "engine/core/Log.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/SettingsEvents.h"
#include "services/notices/NoticePushManager.h"
#include "ui/controls/ToggleButton.h"

namespace qb {
namespace {

using enum NoticePushChannel;

bool IsOn(NoticePushChannel channel)
{
    return NoticePushManager::GetPlayerNoticeSwitch(channel);
}

void Flip(NoticePushChannel channel, bool on)
{
    // A switch is read by its channel but written by its number, so the channel is converted
    // first. The log counts from 0, and switch 1 appears there as 0.
    const int switchId = NoticePushManager::SwitchOf(channel);
    Log::Info("OnBtnClick {}{}", switchId - 1, on);
    NoticePushManager::SetPlayerNoticeSwitch(switchId, on);
    // Analytics knows a switch by its first channel.
    DataAnalysis::TraceEvent(analytics::noticeSwitchTurn{.switch_number = static_cast<int>(channel), .isSwitchOn = on});
}

} // namespace

void SettingPushPanel::Init()
{
    for (const auto channel : {offline_time, booster_ad, ad_box_cd, ad_box_refresh, event_begin, coffee_end}) {
        const int switchId = NoticePushManager::SwitchOf(channel);
        auto& toggle = Get<ToggleButton>(fmt::format("Switch{}/Toggle", switchId));
        // The stored value is set before the handler is attached, so that filling in the toggle
        // isn't taken for a change by the player.
        toggle.Init(IsOn(channel));
        // The channel is captured by value because the handler outlives this turn of the loop.
        toggle.OnValueChange = [channel](bool on) { Flip(channel, on); };
        Log::Info("Init toggle {} {}", switchId - 1, toggle.Value());
    }
}

void SettingPushPanel::OnDestroyPanel()
{
    DataAnalysis::TraceEvent(analytics::noticeSwitchStatus{.isOfflineOn = IsOn(offline_time),
                                                           .isAdBoosterOn = IsOn(booster_ad),
                                                           .isBoxCdOn = IsOn(ad_box_cd),
                                                           .isBoxRefreshOn = IsOn(ad_box_refresh),
                                                           .isEventOn = IsOn(event_begin),
                                                           .isCoffeeOn = IsOn(coffee_end)});
}

} // namespace qb
