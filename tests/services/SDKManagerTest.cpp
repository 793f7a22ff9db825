/*
 * Runs SDKManager's starts, account changes, consent form, push messages and logging against a
 * local SDK. Answers come from two places: Script lines up results for the local SDK, and Phone
 * plays the modules whose calls a test wants to count or steer. Both must be laid out before the
 * step that uses them. A restart of the engine brings a fresh Phone with its counts at zero, so
 * references to the old one must not be used after it.
 */
#include "services/SDKManager.h"

#include "core/foundation/Settings.h"
#include "local/SessionKey.h"
#include "local/server/ServerSecret.h"
#include "services/YarrowinSDKBehaviour.h"
#include "services/sdk/VLAdvertising.h"
#include "services/sdk/VLUMP.h"
#include "support/SdkTest.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The local SDK with more modules, whose answers a test lays out.
struct Phone : VLDevice, VLAccountWrapper, VLAdvertisingWrapper, VLUMPWrapper {
    VLSdkWrapper* Core() override { return local.Core(); }
    VLSdkUtilsWrapper* Utils() override { return local.Utils(); }
    VLAccountWrapper* Account() override { return this; }
    VLAdvertisingWrapper* Advertising() override { return this; }
    VLUMPWrapper* Consent() override { return this; }

    bool IsUserLoggedIn() override { return local.Account()->IsUserLoggedIn(); }
    void Login(VLAccountType type) override
    {
        // Noted before the local SDK is asked, so that logins which then fail are counted too.
        logins.push_back(static_cast<int>(type));
        local.Account()->Login(type);
    }
    void Logout() override { local.Account()->Logout(); }
    bool BindOrLogin(VLAccountType type) override
    {
        // The answer goes through the forwarder as another player's session, and the local SDK
        // hears nothing of it. Its own player therefore stays the guest.
        Global<VLForwarder<VLAccount::IDelegate>>().Send(&VLAccount::IDelegate::OnBindOrLoginSuccess, false,
                                                         {type, "other"});
        return true;
    }

    void Install() override { ++advertisingInstalls; }
    void LoadAd(VLAdvertisingType, VLAdvertisingDuty, const std::string&) override {}
    void ShowAd(VLAdvertisingType, VLAdvertisingDuty, const std::string&) override {}
    bool HasAdLoaded(VLAdvertisingType, VLAdvertisingDuty, const std::string&) override { return false; }

    void Install(Reply reply) override { reply(std::nullopt); }
    // Both ways to the form end in DisplayUMPForm, so that formAttempts counts either.
    void LoadAndPresentUMPFormIfRequired(Reply reply) override { DisplayUMPForm(reply); }
    void DisplayUMPForm(Reply reply) override
    {
        // Attempt n takes formErrors[n], and attempts past the end of the list succeed. With {5},
        // attempt 0 answers error 5 and attempt 1 would answer none.
        reply(formAttempts < formErrors.size() ? VLOptionalError(VLError::Of(formErrors[formAttempts], ""))
                                               : std::nullopt);
        ++formAttempts;
    }

    local::LocalSdk& local = Global<local::LocalSdk>();
    std::vector<int> logins;
    int advertisingInstalls = 0;
    std::vector<int> formErrors;
    std::size_t formAttempts = 0;
};

class SDKManagerTest : public SdkTest {
protected:
    Phone& PlugInPhone()
    {
        // Needed again after RestartEngine, as the constructor's PlugIn served the engine before.
        // The registration below is tied to `scope`, which a restart clears as well.
        PlugIn();
        Port<VLDevice>::Provide(scope, Global<Phone>());
        return Global<Phone>();
    }
};

TEST_F(SDKManagerTest, TheGuestStaysTheSameAndEachLoginHasANewKey)
{
    Phone& phone = PlugInPhone();
    Await(SDKManager::Init());
    EXPECT_THAT(phone.logins, ElementsAre(0));
    const VLSession first = SDKManager::SDKSession();
    // The key is checked with the server's secret from the test's folder, and must yield the very
    // id the session names.
    EXPECT_EQ(local::CheckSessionKey(first.SessionKey, local::ServerSecret::In(folder.Path())), first.Ywid);

    RestartEngine();
    Phone& phoneLater = PlugInPhone();
    Await(SDKManager::Init());
    EXPECT_EQ(SDKManager::SDK_Ywid(), first.Ywid);
    const std::string secondKey = SDKManager::SDK_YwSessionKey();
    Await(SDKManager::LoginSDKAgain());
    // The later phone starts with an empty list, so these are the start's login with type 11 and
    // then LoginSDKAgain's with type 0. The id survives both.
    EXPECT_THAT(phoneLater.logins, ElementsAre(11, 0));
    EXPECT_EQ(SDKManager::SDK_Ywid(), first.Ywid);
    EXPECT_NE(SDKManager::SDK_YwSessionKey(), secondKey);
}

TEST_F(SDKManagerTest, FailedStartsCanBeRetriedAndTheFirstSuccessStartsTheRest)
{
    Phone& phone = PlugInPhone();
    int successes = 0;
    SDKManager::SDKSuccessEvent().Subscribe(scope, [&] { ++successes; });
    // Each scripted answer serves one call. The first start stops at the install, the second gets
    // past it and stops at the login, and later ones find no failure left.
    Sdk().Script("install", "fail");
    Sdk().Script("login", "fail");
    Sdk().Script("region", "consent");
    Sdk().Script("region", "consent");
    for (const char* code : {"SDKInstallFailed", "SDKLoginFailed"}) {
        // Had the start succeeded, FailureOf would give an error with the message "the step
        // succeeded", which fails the comparison below.
        const StepError error = FailureOf(SDKManager::Init());
        EXPECT_EQ(error.Message(), code);
        EXPECT_THAT(error.Inner(), HasSubstr("errorCode"));
    }
    EXPECT_THAT(Events("crashes.jsonl"), ElementsAre(HasSubstr("install failure"), HasSubstr("login failure")));
    EXPECT_EQ(phone.advertisingInstalls, 0);

    Await(SDKManager::Init());
    Await(SDKManager::Init());
    RunSeconds(1);
    // Four starts were made. The first never reached the login, so there are 3 logins, of which
    // one failed, and 2 successes. Advertising and the consent form still started only once.
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(phone.logins.size(), 3);
    EXPECT_EQ(phone.advertisingInstalls, 1);
    EXPECT_EQ(phone.formAttempts, 1);
}

TEST_F(SDKManagerTest, AccountChangesFailWithTheirOwnCodesAndKeepTheSession)
{
    Await(SDKManager::Init());
    const std::string key = SDKManager::SDK_YwSessionKey();
    // There is no Phone here, so the local SDK answers everything itself. The codes differ by the
    // step that was asked for, even where a login is what fails underneath.
    Sdk().Script("login", "fail");
    Sdk().Script("login", "fail");
    EXPECT_EQ(FailureOf(SDKManager::LoginSDKAgain()).Message(), "SDKLoginFailed");
    EXPECT_EQ(FailureOf(SDKManager::CanvelBind()).Message(), "CanvelBindError");
    EXPECT_EQ(FailureOf(SDKManager::Bind(VLAccountType::YWAccountTypeNaver)).Message(), "BindOrLoginError");
    // A failed change must not leave the player with an empty or half-replaced session.
    EXPECT_EQ(SDKManager::SDK_YwSessionKey(), key);
}

TEST_F(SDKManagerTest, AnotherPlayerIsAnnouncedEvenIfNobodyAwaitsTheStep)
{
    PlugInPhone();
    Await(SDKManager::Init());
    const std::string guest = SDKManager::SDK_Ywid();
    std::vector<std::string> announced;
    SDKManager::PlayerIdChanged().Subscribe(scope, [&] { announced.push_back(SDKManager::SDK_Ywid()); });
    // The guest is a guest already, so the step gives true and announces nothing, as the list at
    // the end shows.
    EXPECT_TRUE(Await(SDKManager::CanvelBind()));

    // The step is let go at once, so neither callback is there to take its result. The new session
    // has to arrive by the SDK's answer alone, in the frame that follows.
    Start(
        scope, SDKManager::Bind(VLAccountType::YWAccountTypeGoogle), [] {}, [](const StepError&) {})
        .Dispose();
    RunFrames();
    EXPECT_EQ(SDKManager::SDK_AccountType(), VLAccountType::YWAccountTypeGoogle);
    // This time the player changes from "other" back to the guest, so the step gives false and the
    // change is announced.
    EXPECT_FALSE(Await(SDKManager::CanvelBind()));
    EXPECT_THAT(announced, ElementsAre("other", guest));
}

TEST_F(SDKManagerTest, TheConsentFormIsTriedAtMostFourTimes)
{
    // Only 3374 leads to another attempt here; error 5 ends the matter after one. With three
    // errors the fourth attempt succeeds, and with four it fails too and no fifth follows.
    const struct {
        const char* region;
        std::vector<int> errors;
        std::size_t attempts;
        bool isDealtWith;
    } cases[] = {
        {"ok", {}, 0, false},
        {"fail", {}, 0, false},
        {"consent", {}, 1, true},
        {"consent", {5}, 1, true},
        {"consent", {3374, 3374, 3374}, 4, true},
        {"consent", {3374, 3374, 3374, 3374}, 4, false},
    };
    for (const auto& [region, formErrors, attempts, isDealtWith] : cases) {
        RestartEngine();
        Phone& phone = PlugInPhone();
        // Set before Init, since the form may be asked for as soon as the start is through.
        phone.formErrors = formErrors;
        Sdk().Script("region", region);
        Await(SDKManager::Init());
        // A second attempt must not come within 1.9 seconds. The 10 seconds after that leave room
        // for all four, and for a fifth to show itself.
        RunSeconds(1.9);
        EXPECT_LE(phone.formAttempts, 1);
        RunSeconds(10);
        EXPECT_EQ(phone.formAttempts, attempts) << region << formErrors.size();
        EXPECT_EQ(YarrowinSDKBehaviour::Instance().isCmpDisplay, isDealtWith) << region << formErrors.size();
    }
}

TEST_F(SDKManagerTest, PushMessagesWaitUntilLoadingIsOver)
{
    Await(SDKManager::Init());
    std::vector<std::string> messages;
    auto& behaviour = YarrowinSDKBehaviour::Instance();
    behaviour.pushMessage.Subscribe(scope, [&](const std::string& message) { messages.push_back(message); });
    auto& game = Global<VLForwarder<VLPush::IDelegate>>();
    game.Send(&VLPush::IDelegate::OnPushNotificationClickBack, "opened");
    // Loading has not begun yet, but the message is already held back: it comes out only once
    // loading has been set and ended.
    RunFrames(2);
    behaviour.SetLoading(true);
    EXPECT_THAT(messages, ElementsAre());
    behaviour.SetLoading(false);
    game.Send(&VLPush::IDelegate::OnReceiveNotificationMessage, "channel", 1, "received");
    RunFrames();
    EXPECT_THAT(messages, ElementsAre("opened", "received"));
}

TEST_F(SDKManagerTest, NoKeyOrTokenReachesALogOrAFile)
{
    std::string written;
    // Declared after `written`, so that the subscription ends before the string it adds to is
    // gone.
    Scope listening;
    Log::Messages().Subscribe(listening, [&](LogLevel, std::string_view message) { written += message; });
    Await(SDKManager::Init());
    const std::string firstKey = SDKManager::SDK_YwSessionKey();
    Await(SDKManager::LoginSDKAgain());
    Global<VLForwarder<VLPush::IDelegate>>().Send(&VLPush::IDelegate::OnSdkPushRegisterReadyMessage, true, "TOKEN");
    RunFrames();
    written += FileText("analytics.jsonl") + FileText("crashes.jsonl");

    // These two show that the session and the token were in fact logged, so that the missing
    // secrets below mean masking and not silence.
    EXPECT_THAT(written, HasSubstr("VLSDKSession:"));
    EXPECT_THAT(written, HasSubstr("OnSdkPushRegisterReadyMessage:true,***"));
    for (const std::string& secret : {firstKey, SDKManager::SDK_YwSessionKey(), std::string("TOKEN")})
        EXPECT_THAT(written, Not(HasSubstr(secret)));
}

} // namespace
} // namespace qb
