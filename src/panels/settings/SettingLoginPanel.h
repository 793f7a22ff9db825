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
    };

    static constexpr auto providers = std::to_array<Provider>({
        {VLAccountType::YWAccountTypeFacebook, "Facebook"},
        {VLAccountType::YWAccountTypeGoogle, "Google"},
        {VLAccountType::YWAccountTypeGameCenter, "GameCenter"},
        {VLAccountType::YWAccountTypeApple, "Apple"},
    });
    // The accounts that this edition offers.
    static constexpr std::array currentList{VLAccountType::YWAccountTypeFacebook, VLAccountType::YWAccountTypeGoogle};
    // A row's words, in the order of the providers: while the account is not bound, and while it is.
    static constexpr std::array<const char*, providers.size()> siginKeys{
        "ui_setting_facebook_connect", "ui_setting_google_connect", "ui_setting_gamecenter_connect",
        "ui_setting_apple_connect"};
    static constexpr std::array<const char*, providers.size()> sigoutKeys{
        "ui_setting_facebook_disconnect", "ui_setting_google_disconnect", "ui_setting_gameceter_disconnect",
        "ui_setting_apple_disconnect"};

private:
    void Init() override;
    void OnOverlayClick() override { ClosePanel(); }
    void UpdateBindInfo();
    void OnLoginClick(VLAccountType type);
    void StopWaiting();
};

} // namespace qb
