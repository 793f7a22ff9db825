#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"
#include "services/sdk/VLRecords.h"

namespace qb {

// Knows whether the help desk holds messages that the player has not read. It asks once when the menu appears, and
// regularly from the moment the player has opened the help desk, as an answer may then come at any time.
class YarrowinHelpShiftBehaviour : public Singleton<YarrowinHelpShiftBehaviour> {
public:
    // Clears the flag and starts the poll afresh; its first request comes after one period.
    void LoopRequestUnreadedMsg();
    void RequestUnreadedMsg();

    Reactive<bool> hasUnreadMessages;

private:
    friend Singleton;
    YarrowinHelpShiftBehaviour();

    void OnReceiveSmartHelpMessage(int unreadCount, const VLOptionalError& error);

    Scope poll;
    Scope scope;
};

} // namespace qb
