#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Step.h"
#include "engine/scene/Component.h"

#include <string>

namespace qb {

// For regions whose law limits the play of guests and minors. It turns the notices of an account service into messages
// and, where it must, into quitting. A notice that comes during play shows at once; one that comes during loading waits
// for Check. This build's SDK has no such service, so the game makes no PlayLimitBehaviour.
class PlayLimitBehaviour final : public Component, public Current<PlayLimitBehaviour> {
public:
    // A step for the loading chain. It shows the notices that have waited, one after the other, and then waits for the
    // player's consent. For a player who is barred it never ends.
    Routine Check();

    void SetGuestLimitedPlay();
    void SetMinorOnlineRestrictions(int code);
    void SetMinorInfoHint(int timeLeft, int holiday);
    // Where the registration is required, play ends after so many seconds. A later call replaces the earlier one.
    void SetPeriodLimitHint(int countdown);
    // As the SDK sends them: `ywid` names the player whom the notice concerns, who is always the one playing.
    void SetMinorInfoHint([[maybe_unused]] const std::string& ywid, int duration, int isHoliday)
    {
        SetMinorInfoHint(duration, isHoliday);
    }
    void SetPeriodLimitHint([[maybe_unused]] const std::string& ywid, int countdown) { SetPeriodLimitHint(countdown); }

private:
    using Callback = std::function<void()>;

    void OnCreate() override { MakeCurrent(); }

    // Each calls back once the player may go on.
    static void GuestLimitedPlayHandle(bool isInGame, const Callback& callBack);
    void MinorOnlineRestrictionsHandle(bool isInGame, const Callback& callBack) const;
    void MinorInfoHintHandle(bool isInGame, const Callback& callBack) const;
    static void PeriodLimitHintHandle();

    bool isGuestLimitedPlay = false;
    bool isMinorOnlineRestrictions = false;
    bool isMinorInfoHint = false;
    int errorCode = 0;
    int duration = 0; // the minutes of play that are left
    int isHoliday = 0;
    Subscription periodLimitTimer;
};

} // namespace qb
