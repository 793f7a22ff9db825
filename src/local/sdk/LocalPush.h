#pragma once

#include "services/sdk/VLPush.h"

namespace qb::local {

// The system's permission to post notices, kept in the preferences. Its question and its settings page are simulated
// sheets, both named "NoticeSheet", with the choices Allow and Deny. No notice is ever delivered.
class LocalPush : public VLPushWrapper {
public:
    bool IsNotificationStatus() override;
    void RequestInAppNotificationAuthorization() override;
    void ShowNotificationSettings() override;
};

} // namespace qb::local
