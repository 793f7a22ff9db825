#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Global.h"
#include "services/notices/NoticeHelper.h"

#include <memory>
#include <vector>

namespace qb {

enum class NoticePushChannel {
    offline_time = 1,
    booster_ad,
    ad_box_cd,
    ad_box_refresh,
    event_begin,
    event_end,
    coffee_end
};

// Where the player is asked to allow notices.
enum class AskForRightStep { offline_time, booster_ad, ad_box, setting_panel };

// A channel's name is its `type` in "notice.json"; a step's goes to analytics.
std::string_view NameOf(NoticePushChannel channel);
std::string_view NameOf(AskForRightStep step);

// For PanelType::AskForRightPanel.
struct AskForRightData {
    AskForRightStep step{};
};

// Reminds a player who has left of the moments when something will be ready again. Each pause schedules the notices
// afresh, and coming back clears them. A kind goes out only if both the config and the player leave it switched on.
// It also picks the moments at which to ask for the system's permission.
class NoticePushManager : public Singleton<NoticePushManager> {
public:
    // Scheduling. None of these throws, as the pause save comes after them.

    void UpdateSendNotification();
    void CleanNotification() { helper->CleanNotification(); }
    void OnPause(bool paused) { paused ? UpdateSendNotification() : CleanNotification(); }
    // One notice, due in `timeS` seconds. A channel that has no row is logged and left out.
    void NotificationMessageByConfig(NoticePushChannel type, std::int64_t timeS,
                                     const std::vector<std::string>& textData = {});
    // The delay of `ad_box_refresh`: until the device's UTC date changes.
    static std::int64_t SecondsToNextDay();

    // Switches

    // The player has six, numbered as the channels are, but that the two event channels share 5 and coffee has 6.
    static int SwitchOf(NoticePushChannel channel);
    static bool GetPlayerNoticeSwitch(NoticePushChannel channel);
    static void SetPlayerNoticeSwitch(int switchId, bool value);
    // The config's.
    static bool GetPushSwitch(NoticePushChannel channel);

    // The permission

    // What makes a moment a good one: an absence that outlasted the earnings, or a boost that will outlast the visit.
    void SetLastOfflineTime(std::int64_t offlineTime, std::int64_t maxTime, std::int64_t maxManagerTime,
                            bool hasManager);
    void SetLastBoostEffectTime(TimeSpan boostEffectTime);
    // Asks if the moment is good and the last ask is long enough ago, and answers whether it did.
    bool TryShowAskPanel(AskForRightStep step) const;
    // With `countCD` the wait for the next ask starts anew.
    static void ShowAskForRightPanel(AskForRightStep step, bool countCD);
    static bool HasRightOpen();
    // The system shows its own question only once; after that the way leads through its settings.
    static void SDKAskForRight();

    // A notice has arrived, or the player has opened one.
    static void OnPushNotificationClickBack(const std::string& message);

private:
    friend Singleton;
    NoticePushManager() = default;

    void SendIfAhead(NoticePushChannel type, std::int64_t timeS, const std::vector<std::string>& textData = {});
    void TrySendEventOpenClose();
    bool CanShowOnStep(AskForRightStep step) const;

    std::unique_ptr<BaseNoticeHelper> helper = std::make_unique<NoticeHelperAndroid>();
    bool isLastOfflineTimeMax = false;
    bool isLastBoostEffectTimeLong = false;
};

} // namespace qb
