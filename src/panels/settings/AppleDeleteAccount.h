#pragma once

#include "services/sdk/VLRecords.h"
#include "ui/popup/Panel.h"

namespace qb {

// Leads through the deletion of the account in three steps: the policy, a proof of identity (which a guest is spared)
// and an e-mail address. The request that it then sends only begins the waiting time.
class AppleDeleteAccount final : public Panel {
public:
    static constexpr int STEP_1 = 1;
    static constexpr int STEP_2 = 2;
    static constexpr int STEP_3 = 3;

    static bool hasEmail(const std::string& email);

private:
    void Init() override;
    void OnOverlayClick() override { ClosePanel(); }

    void BindButtons();
    void OnAuthenticationTypes(const std::vector<VLAccountType>& types, const VLOptionalError& error);
    void ResetStep(int step);
    void OnPolicyRead();
    void Authentication(VLAccountType type);
    void OnEmailEntered();
    void RequestRemoval();
    void onCloseUI();

    std::vector<VLAccountType> AuthenticationTypeList;
    // The proof of identity.
    VLBaseRemovalAccountInfo mData;
};

} // namespace qb
