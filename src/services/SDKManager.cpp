/*
 * Installs the SDK, logs the player in, and keeps the session that the rest of the game reads. The
 * SDK's callbacks become awaited steps: an operation makes a Pending, its handlers resolve or fail
 * their copy, and the step waits on it. New sessions go through StoreSession, which tells
 * listeners when the player's id changes. Install comes before login, and the first login also
 * starts the consent form and the advertising module.
 */
#include "services/SDKManager.h"

#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "services/ConsentForm.h"
#include "services/CrashReportLog.h"
#include "services/LanguageSDK.h"
#include "services/MediationAds.h"
#include "services/PrivacyPolicyManager.h"
#include "services/YarrowinAccountBehaviour.h"
#include "services/YarrowinSDKBehaviour.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"
#include "services/sdk/VLAdvertising.h"

namespace qb {

namespace {

// Shared by all the steps and kept between runs of Init, so that a second run neither installs
// again nor repeats the first login's extra work.
struct SessionState {
    VLSession session;
    bool isInstalled = false;
    bool hasLoggedIn = false;
    Reactive<int> age{-1};
    Reactive<bool> agree;
    Event<> success;
    Event<> playerIdChanged;
    ConsentForm consentForm;
    Scope scope;
};

SessionState& State()
{
    return Global<SessionState>();
}

// A handler for a failure of the start-up, which is reported and shown with the SDK's own words.
auto FailStart(const Pending<>& step, const char* code)
{
    return [step, code](const std::string& errorJson) {
        CrashReportLog::Info(errorJson);
        step.Fail(StepError(code, errorJson));
    };
}

Pending<> Install()
{
    const Pending<> installed;
    const auto onSuccess = [installed](const std::string&) {
        Log::Info("InstallSDKSuccess");
        State().isInstalled = true;
        installed.Resolve();
    };
    const auto onFailure = [fail = FailStart(installed, "SDKInstallFailed")](const std::string& errorJson) {
        Log::Warning("IsInstallTryOnce installErr");
        fail(errorJson);
    };
    YarrowinSDKBehaviour::Instance().InstallSDK(State().scope, onSuccess, onFailure);
    return installed;
}

Pending<> LogInAtStart()
{
    const Pending<> loggedIn;
    const auto onSuccess = [loggedIn](const VLSession& session) {
        // The exchange gives the old value: false on the first login, which makes isFirst true,
        // and true on a later one.
        const bool isFirst = !std::exchange(State().hasLoggedIn, true);
        VLSdk::Instance().startGameServer();
        SDKManager::StoreSession(session);
        Log::Info("{}{}", isFirst ? "VLSDKSession:" : "YarrowinSDKSession:", session.ToJsonString());
        MediationAds::Instance().SetUserId();
        LanguageSDK::Instance().SetSDKLanguage();
        // Raised after the session is stored and the language is sent, so that listeners find both
        // done.
        State().success.Raise();
        loggedIn.Resolve();
        if (isFirst) {
            State().consentForm.Begin();
            VLAdvertising::Instance().Install();
        }
    };
    YarrowinAccountBehaviour::Instance().Login(State().scope, onSuccess, FailStart(loggedIn, "SDKLoginFailed"));
    return loggedIn;
}

// Gives whether the guest is the player who was logged in before.
Pending<bool> ChangeToGuest(const char* failureCode)
{
    const Pending<bool> isSamePlayer;
    const auto onSuccess = [isSamePlayer](const VLSession& session) {
        // Compared before StoreSession replaces the session; afterwards the two ids would match
        // whoever had logged in.
        const bool same = session.Ywid == SDKManager::SDK_Ywid();
        SDKManager::StoreSession(session);
        MediationAds::Instance().SetUserId();
        VLSdkUtils::Debug(session.ToJsonString());
        isSamePlayer.Resolve(same);
    };
    const auto onFailure = [isSamePlayer, failureCode](const std::string&) {
        isSamePlayer.Fail(StepError(failureCode));
    };
    YarrowinAccountBehaviour::Instance().Logout(State().scope, [onSuccess, onFailure] {
        VLSdkUtils::Debug("SDKManager Logout Success");
        YarrowinAccountBehaviour::Instance().LoginExpress(State().scope, onSuccess, onFailure);
    });
    return isSamePlayer;
}

} // namespace

Step<int> SDKManager::Init()
{
    // An installed SDK is not installed again, while the login runs each time.
    if (!IsInstallSDK()) {
        DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = "InstallSDK"});
        co_await Install();
    }
    DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = "LoginSDK"});
    co_await LogInAtStart();
    co_return 1;
}

Step<int> SDKManager::LoginSDKAgain()
{
    VLSdkUtils::Debug("SDKManager LoginSDKAgain");
    // Whether the player is the same is not passed on here; a listener of PlayerIdChanged still
    // hears of another one.
    co_await ChangeToGuest("SDKLoginFailed");
    VLSdkUtils::Debug("SDKManager LoginSDKAgain Success");
    co_return 1;
}

Step<bool> SDKManager::Bind(VLAccountType type)
{
    const Pending<bool> bound;
    const auto onSuccess = [bound](bool isBind, const VLSession& session) {
        // Stored before the step resolves, so that the caller resumes with the new session in
        // place.
        StoreSession(session);
        VLSdkUtils::Debug(session.ToJsonString());
        MediationAds::Instance().SetUserId();
        bound.Resolve(isBind);
    };
    const auto onFailure = [bound](const std::string&) { bound.Fail(StepError("BindOrLoginError")); };
    YarrowinAccountBehaviour::Instance().BindOrLogin(State().scope, type, onSuccess, onFailure);
    co_return co_await bound;
}

Step<bool> SDKManager::CanvelBind()
{
    co_return co_await ChangeToGuest("CanvelBindError");
}

Step<int> SDKManager::LogoutSDK()
{
    co_await WaitForever();
    co_return 1;
}

Step<int> SDKManager::CheckIDFAAuthorization()
{
    co_return 1;
}

Step<int> SDKManager::CheckDefault()
{
    co_return 1;
}

Step<std::vector<int>> SDKManager::CheckAccount()
{
    const int consent = co_await PrivacyPolicyManager::Check();
    // Round brackets make one element with the value of consent; braces would make two, 1 and
    // consent.
    co_return std::vector<int>(1, consent);
}

void SDKManager::BindIdCard(const std::function<void()>&) {}

void SDKManager::LogUserInfoUpdate()
{
    const UserData* record = DataManager::Instance().mainUserData.get();
    if (!record)
        return Log::Error("The SDK cannot be told of a player who has no record");
    VLSdk& sdk = VLSdk::Instance();
    // Prestige serves as the level and the number of purchases as the VIP level: prestige 3 with 2
    // purchases sends "3", "2" and a paid user, while 0 purchases sends an unpaid one.
    sdk.LogUserInfoUpdate({
        .serverId = sdk.Environment() ? "Production" : "Sandbox",
        .userId = SDK_Ywid(),
        .userName = "user:" + SDK_Ywid(),
        .userLevel = std::to_string(record->prestige_index),
        .userVipLevel = std::to_string(record->iap_purchase_count),
        .isPaidUser = record->iap_purchase_count > 0,
    });
}

void SDKManager::StoreSession(const VLSession& session)
{
    // Decided before the session is replaced, and raised after it, so that listeners read the new
    // session. A renewed session of the same player raises nothing.
    const bool isAnotherPlayer = session.Ywid != SDK_Ywid();
    State().session = session;
    if (isAnotherPlayer)
        State().playerIdChanged.Raise();
}

const VLSession& SDKManager::SDKSession()
{
    // This refers to the shared session itself, so its contents change at the next StoreSession; a
    // caller that needs the old one must copy it.
    return State().session;
}

bool SDKManager::IsInstallSDK()
{
    return State().isInstalled;
}

Reactive<int>& SDKManager::SDK_Age()
{
    return State().age;
}

Reactive<bool>& SDKManager::SDK_Agree()
{
    return State().agree;
}

Event<>& SDKManager::SDKSuccessEvent()
{
    return State().success;
}

Event<>& SDKManager::PlayerIdChanged()
{
    return State().playerIdChanged;
}

} // namespace qb
