/*
 * Shows a player the notices about limited play and, where they bar the player, leaves quitting as
 * the only choice. Each setter records its notice and, once the game is loaded, shows it directly;
 * Check goes through the recorded ones in a fixed order during loading. Both ways meet in the same
 * handlers, whose `isInGame` picks the game's panels or those of the loading screen. Whether a
 * notice applies follows from the SDK's age for the player and from `idCardIdentifyForce`.
 */
#include "app/PlayLimitBehaviour.h"

#include "app/AppCenter.h"
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/ports/DialogData.h"
#include "core/ports/Panels.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "engine/storage/Preferences.h"
#include "services/SDKManager.h"

namespace qb {
namespace {

// The values of `idCardIdentifyForce`.
constexpr int registrationOptional = 0;
constexpr int registrationRequired = 1;
constexpr int limitsOff = 3;

constexpr std::string_view ShowBindIdCardKey = "ShowBindIdCard";
constexpr int unknownAge = -1;
constexpr int adultAge = 18;
constexpr int playTimeOverCode = 1302;

int IdCardIdentifyForce()
{
    return ConfigManager::GetMiscConfig().idCardIdentifyForce;
}

bool IsInGame()
{
    return AppCenter::Instance()->IsLoadOver();
}

// Minors are, and so are guests where the registration is required.
bool IsLimited()
{
    // The unknown age is tested first, as -1 would otherwise pass for a minor's. A guest is thus
    // limited at the value 1 alone, a player of 17 at each value but 3, and one of 18 at none.
    const int age = SDKManager::SDK_Age().Get();
    if (age == unknownAge)
        return IdCardIdentifyForce() == registrationRequired;
    return age < adultAge && IdCardIdentifyForce() != limitsOff;
}

// An optional registration is offered once for each installation.
bool TakeRegistrationOffer()
{
    // The stored mark counts for the value 0 only. At 1 the offer is made on each call, at 3
    // never.
    if (IdCardIdentifyForce() != registrationOptional)
        return IdCardIdentifyForce() != limitsOff;
    if (Preferences::GetInt(ShowBindIdCardKey) != 0)
        return false;
    // Marked when the offer is made, not when it is taken up, so a player who declines is not
    // asked again.
    Preferences::SetInt(ShowBindIdCardKey, 1);
    Preferences::Save();
    return true;
}

std::string ErrorText(int code)
{
    // Code 1302 looks for `error_message_1302`; a code without a text of its own gets the general
    // one.
    const std::string key = fmt::format("error_message_{}", code);
    return Localization::Get(Localization::Has(key) ? key : "error_message_other");
}

void OnQuitGame()
{
    AppCenter::Instance()->AppExit();
}

// A message with one button, and no other way out.
void Tell(bool isInGame, std::string message, std::string secondLine, std::function<void()> onYes)
{
    const std::string yes = Localization::Get("ui_quit_yes");
    // Before the load is over only the preloader can show a message. In play the panel has its
    // other buttons switched off, to leave the one.
    if (!isInGame)
        return AppCenter::Instance()->ShowTipPanel(std::move(message), std::move(onYes), yes, std::move(secondLine));
    Panels::Open(PanelType::WarningPanel, WarningData{.Title = Localization::Get("ui_quit_title"),
                                                      .Description = std::move(message),
                                                      .Description2 = std::move(secondLine),
                                                      .YesText = yes,
                                                      .ShowNo = false,
                                                      .ShowClose = false,
                                                      .OnYes = std::move(onYes)});
}

} // namespace

Routine PlayLimitBehaviour::Check()
{
    // Each flag is read only after the message before it is done, so a notice that arrives
    // meanwhile is still shown if its turn has not passed.
    const Pending<> guestDone, onlineDone, infoDone;
    if (isGuestLimitedPlay) {
        GuestLimitedPlayHandle(false, [guestDone] { guestDone.Resolve(); });
        co_await guestDone;
    }
    if (isMinorOnlineRestrictions) {
        // For a limited player the callback is never called, as the button quits, and the chain
        // stays here.
        MinorOnlineRestrictionsHandle(false, [onlineDone] { onlineDone.Resolve(); });
        co_await onlineDone;
    }
    if (isMinorInfoHint) {
        MinorInfoHintHandle(false, [infoDone] { infoDone.Resolve(); });
        co_await infoDone;
    }
    while (!SDKManager::SDK_Agree().Get())
        co_await NextFrame();
}

void PlayLimitBehaviour::SetGuestLimitedPlay()
{
    isGuestLimitedPlay = true;
    // During play no step waits for the answer, hence the empty callback here and in the setters
    // below.
    if (IsInGame())
        GuestLimitedPlayHandle(true, [] {});
}

void PlayLimitBehaviour::SetMinorOnlineRestrictions(int code)
{
    isMinorOnlineRestrictions = true;
    errorCode = code;
    if (IsInGame())
        MinorOnlineRestrictionsHandle(true, [] {});
}

void PlayLimitBehaviour::SetMinorInfoHint(int timeLeft, int holiday)
{
    isMinorInfoHint = true;
    duration = timeLeft;
    isHoliday = holiday;
    if (IsInGame())
        MinorInfoHintHandle(true, [] {});
}

void PlayLimitBehaviour::SetPeriodLimitHint(int countdown)
{
    if (IdCardIdentifyForce() != registrationRequired)
        return;
    // Ends the earlier countdown, so that 600 followed by 300 leaves a single timer of 300
    // seconds.
    periodLimitTimer.Dispose();
    periodLimitTimer = Timer::After(*this, countdown, PeriodLimitHintHandle);
}

void PlayLimitBehaviour::GuestLimitedPlayHandle(bool isInGame, const Callback& callBack)
{
    // With nothing to offer, the loading goes on at once. Otherwise it goes on when the panel
    // reports, whatever the result, since the callback ignores it.
    if (!TakeRegistrationOffer())
        callBack();
    else if (isInGame)
        Panels::Open(PanelType::RealNamePanel);
    else
        AppCenter::Instance()->ShowRealNamePanel([callBack](bool) { callBack(); });
}

void PlayLimitBehaviour::MinorOnlineRestrictionsHandle(bool isInGame, const Callback& callBack) const
{
    if (IsLimited())
        Tell(isInGame, ErrorText(errorCode), {}, OnQuitGame);
    else
        callBack();
}

void PlayLimitBehaviour::MinorInfoHintHandle(bool isInGame, const Callback& callBack) const
{
    if (!IsLimited())
        return callBack();
    // The guest's text goes before the holiday's: an unknown age gets the guest alert even when
    // `isHoliday` is 1.
    const char* key = SDKManager::SDK_Age().Get() == unknownAge ? "id_identify_guest_alert_1"
                      : isHoliday == 1                          ? "id_identify_teenager_alert_2"
                                                                : "id_identify_teenager_alert_1";
    // Here the button runs `callBack`, so the player goes on after reading, unlike with the
    // messages that quit.
    Tell(isInGame, Localization::Get(key), Localization::Format("id_identify_teenager_time_left", duration), callBack);
}

void PlayLimitBehaviour::PeriodLimitHintHandle()
{
    // The age is not looked at again: when the countdown ends, the message shows, and its button
    // quits.
    Tell(true, ErrorText(playTimeOverCode), {}, OnQuitGame);
}

} // namespace qb
