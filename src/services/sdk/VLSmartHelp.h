#pragma once

#include "engine/reactive/Event.h"
#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLRecords.h"

namespace qb {
inline namespace velmora {

// The SDK's module for the help desk: its questions and answers, and the player's conversation with it.
class VLSmartHelp : public Singleton<VLSmartHelp> {
public:
    Event<VLOptionalError> OnShowSmartHelpView;
    Event<VLOptionalError> OnCloseSmartHelpView;
    // Carries the number of unread messages.
    Event<int, VLOptionalError> OnReceiveSmartHelpMessage;

    void ShowHelpView(VLSmartHelpViewType viewType);
    void RequestUnreadMessage();

private:
    friend Singleton;
    VLSmartHelp() = default;
};

// The device side of `VLSmartHelp`.
class VLSmartHelpWrapper {
public:
    virtual ~VLSmartHelpWrapper() = default;
    virtual void ShowHelpView(VLSmartHelpViewType viewType, VLReply<VLOptionalError> shown,
                              VLReply<VLOptionalError> closed) = 0;
    virtual void RequestUnreadMessage(VLReply<int, VLOptionalError> reply) = 0;
};

} // namespace velmora
} // namespace qb
