#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Step.h"
#include "services/sdk/VLRecords.h"

#include <vector>

namespace qb {

// The player's session with the VL SDK, and the steps that start and change it. A step fails with a StepError whose
// message is a fixed code. Once the SDK has been asked, its answer is stored even if nobody awaits the step any more.
class SDKManager {
public:
    // Installs the SDK, unless that has been done, and logs in. Fails with "SDKInstallFailed" or "SDKLoginFailed",
    // each with the SDK's error inside, and may then be run again.
    static Step<int> Init();
    // Logs out and in again as a guest. Fails with "SDKLoginFailed".
    static Step<int> LoginSDKAgain();
    // Gives true when the current account was bound, and false when the game has changed to the account that was bound
    // before. Fails with "BindOrLoginError".
    static Step<bool> Bind(VLAccountType type);
    // Goes back to a guest account, and gives whether that is the same player. Fails with "CanvelBindError".
    static Step<bool> CanvelBind();
    // Never ends.
    static Step<int> LogoutSDK();

    // Both pass at once on this platform.
    static Step<int> CheckIDFAAuthorization();
    static Step<int> CheckDefault();
    // Waits for the privacy consent.
    static Step<std::vector<int>> CheckAccount();
    // This build's SDK has no real-name registration, so `success` never runs.
    static void BindIdCard(const std::function<void()>& success);

    // Tells the SDK how far the player is and what they have bought. The save record must be loaded.
    static void LogUserInfoUpdate();

    // Makes this the current session.
    static void StoreSession(const VLSession& session);
    // Empty before the first login.
    static const VLSession& SDKSession();
    static const std::string& SDK_Ywid() { return SDKSession().Ywid; }
    static const std::string& SDK_YwSessionKey() { return SDKSession().GetSessionKey(); }
    static VLAccountType SDK_AccountType() { return SDKSession().GetAccountType(); }
    static bool IsInstallSDK();
    // This build's SDK never says whether the account is a guest's.
    static constexpr bool IsGuest = false;

    // For the play limits: the player's age, -1 when unknown, and their consent.
    static Reactive<int>& SDK_Age();
    static Reactive<bool>& SDK_Agree();

    // Raised after each successful `Init`.
    static Event<>& SDKSuccessEvent();
    // Raised as soon as the session is another player's, before the step that brought it goes on. Whatever was about to
    // be saved or sent for the previous player must be dropped.
    static Event<>& PlayerIdChanged();
};

} // namespace qb
