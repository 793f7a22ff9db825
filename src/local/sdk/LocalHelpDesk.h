#pragma once

#include "local/sdk/ScriptedOutcomes.h"
#include "services/sdk/VLSmartHelp.h"

namespace qb::local {

// The help desk of the local SDK: a page of questions and answers, and a conversation in which each message gets an
// automatic reply. The replies count as unread until the conversation is opened again. What the player writes is not
// kept.
//
// Scripted: `unread ok|reply|fail`, where `reply` lets one arrive just then.
class LocalHelpDesk : public VLSmartHelpWrapper {
public:
    explicit LocalHelpDesk(ScriptedOutcomes& outcomes);

    void ShowHelpView(VLSmartHelpViewType viewType, VLReply<VLOptionalError> shown,
                      VLReply<VLOptionalError> closed) override;
    void RequestUnreadMessage(VLReply<int, VLOptionalError> reply) override;

private:
    ScriptedOutcomes& outcomes;
};

} // namespace qb::local
