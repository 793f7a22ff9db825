/*
 * Keeps `hasUnreadMessages` in step with the help desk's answers. A request goes out directly or
 * from the timer and returns nothing itself; the answer arrives through the subscription made in
 * the constructor, which sets the flag.
 */
#include "services/YarrowinHelpShiftBehaviour.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "services/sdk/VLSmartHelp.h"

namespace qb {

YarrowinHelpShiftBehaviour::YarrowinHelpShiftBehaviour()
{
    VLSmartHelp& desk = VLSmartHelp::Instance();
    desk.OnShowSmartHelpView.Subscribe(
        scope, [](const VLOptionalError& error) { Log::Info("OnShowSmartHelpView error: {}", ToJsonString(error)); });
    desk.OnCloseSmartHelpView.Subscribe(
        scope, [](const VLOptionalError& error) { Log::Info("OnCloseSmartHelpView error: {}", ToJsonString(error)); });
    desk.OnReceiveSmartHelpMessage.Subscribe(
        scope, std::bind_front(&YarrowinHelpShiftBehaviour::OnReceiveSmartHelpMessage, this));
}

void YarrowinHelpShiftBehaviour::LoopRequestUnreadedMsg()
{
    hasUnreadMessages.Set(false);
    // Ends the timer of an earlier call. Without this, each call would add one more timer, and the
    // requests would multiply.
    poll.Clear();
    Timer::Every(poll, ConfigManager::GetMiscConfig().helpShiftLoop, [this] { RequestUnreadedMsg(); });
}

void YarrowinHelpShiftBehaviour::RequestUnreadedMsg()
{
    VLSmartHelp::Instance().RequestUnreadMessage();
}

void YarrowinHelpShiftBehaviour::OnReceiveSmartHelpMessage(int unreadCount, const VLOptionalError& error)
{
    // An error leaves the flag as it was, so a failed request does not hide messages already known
    // about.
    if (error)
        return Log::Warning("OnReceiveSmartHelpMessage error: {}", error->ToJsonString());
    hasUnreadMessages.Set(unreadCount > 0);
    Log::Info("unreaded message count:{}", unreadCount);
}

} // namespace qb
