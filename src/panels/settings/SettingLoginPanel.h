#pragma once

#include "services/sdk/VLTypes.h"
#include "ui/popup/Panel.h"

#include <array>

namespace qb {

// The social accounts that the player can sign in with, or out of. When that makes them another player, the game
// reboots into that player's record.
class SettingLoginPanel final : public Panel {
public:
    struct Provider {
        VLAccountType type;
        const char* row;
        const char* signInKey;
        const char* signOutKey;
        bool isOffered;
    };

    static constexpr auto providers = std::to_array<Provider>({
        {VLAccountType::YWAccountTypeFacebook, "Facebook", "ui_setting_facebook_connect",
         "ui_setting_facebook_disconnect", true},
        {VLAccountType::YWAccountTypeGoogle, "Google", "ui_setting_google_connect", "ui_setting_google_disconnect",
         true},
        {VLAccountType::YWAccountTypeGameCenter, "GameCenter", "ui_setting_gamecenter_connect",
         "ui_setting_gameceter_disconnect", false},
        {VLAccountType::YWAccountTypeApple, "Apple", "ui_setting_apple_connect", "ui_setting_apple_disconnect", false},
    });

private:
    void Init() override;
    void OnOverlayClick() override { ClosePanel(); }
    void UpdateBindInfo();
    void OnLoginClick(VLAccountType type);
    void StopWaiting();
};

} // namespace qb
