/*
 * Plays the settings panel, and the panels and sheets reached from it, on a running game: sign-in,
 * account deletion, language, switches, help desk, consent form and hidden debug entry. A test
 * drives the game with text commands through Play, or through Tries where a refusal is a possible
 * answer, and then reads the outcome from the singletons, the record or the files in the test
 * folder. Most tests start with Begin, which loads a save and opens the settings. A relaunch
 * leaves the settings closed, so a test that needs them afterwards opens them again.
 */
#include "app/Game.h"
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Files.h"
#include "engine/ui/ScreenQuery.h"
#include "panels/settings/AppleDeleteAccount.h"
#include "play/SampleRecord.h"
#include "services/SDKManager.h"
#include "services/YarrowinAccountBehaviour.h"
#include "services/YarrowinHelpShiftBehaviour.h"
#include "support/GameTest.h"

#include <set>

namespace qb {
namespace {

using testing::HasSubstr;
using testing::Not;

// In seconds, 604800. A start this long after the request finds the account deleted, while one 60
// seconds earlier still offers to take the request back.
constexpr int week = 7 * 24 * 3600;

struct SettingsPanels : GameTest {
    void Begin()
    {
        Launch("tests/saves/early.json");
        OpenSettings();
    }

    void OpenSettings() { Play("wait 1\ntap Menu/Setting\nwait 0.4"); }
    // Gives the target 0.1 to appear, so a panel that is still opening needs a wait first. The
    // target goes into the command as it stands, so a text with spaces has to bring its own
    // quotes.
    bool Shows(std::string_view target) { return Tries(fmt::format("until {} 0.1", target)); }
    // A file that can't be read counts as empty.
    std::string FileText(std::string_view name) const { return Files::TryRead(folder.Path() / name).value_or(""); }
    static int RemovalStatus() { return YarrowinAccountBehaviour::Instance().AppleDeleteStatus; }

    // Opens the login panel directly instead of through the settings, so it also works after a
    // reboot has closed them. The same button signs in and out, depending on the player's state,
    // so SignIn and SignOut both begin here.
    void TapGoogle()
    {
        Panels::Open(PanelType::SettingLoginPanel);
        Play("wait 0.4\ntap Scroll/Google");
    }

    void AnswerSheet(std::string_view profile)
    {
        Play(fmt::format("tap SignInSheet/Field\ntype {}\ntap SignInSheet/SignIn\nwait 0.1", profile));
    }

    void SignIn(std::string_view profile)
    {
        TapGoogle();
        AnswerSheet(profile);
    }

    // Expects a player who is signed in. No sheet follows this tap, but the record changes, so the
    // test waits until the game is ready again.
    void SignOut()
    {
        TapGoogle();
        Play("wait 0.1\nready");
    }

    // The tutorial of a new guest would allow no sign-in for a while.
    void SignOutToTrainedGuest()
    {
        play::StartFromRecord("tests/saves/early.json");
        SignOut();
    }

    void EnterAddress(std::string_view field, std::string_view text)
    {
        Play(fmt::format("tap Step3/{}\ntype {}", field, text));
    }

    // Needs the settings open. A guest goes from Step1 straight to Step3, as there is no profile
    // to confirm in Step2.
    void RequestDeletionAsGuest()
    {
        Play("tap AccountDeleteBtn\nwait 0.4\ntap Step1/NextBt\nwait 0.1");
        EnterAddress("EmailIF", "robin@example.org");
        EnterAddress("ConfirmEmailIF", "robin@example.org");
        Play("tap Step3/NextBt\nwait 0.5");
    }

    // The clock moves while the game is closed, so the next start finds the time already gone by.
    // Launch gets no save here and carries on with what the device has stored.
    void Relaunch(int secondsLater = 0)
    {
        CloseGame();
        clock.Advance(secondsLater);
        Launch();
        Play("wait 0.4");
    }
};

TEST_F(SettingsPanels, SigningInAgainBringsTheFirstRecordBackWithNoTraceOfTheOther)
{
    Begin();
    const std::string first = SDKManager::SDK_Ywid();
    DataManager::Instance().gem.Set(777);
    SignIn("Robin");
    EXPECT_TRUE(Shows("\"Sign out of Google\""));
    // Taken after the sign-in, so that the sign-in itself doesn't count as a difference later.
    const Json before = Play("record")["record"];

    SignOutToTrainedGuest();
    const std::string second = SDKManager::SDK_Ywid();
    ASSERT_NE(second, first);
    Play("expect gem != 777");
    // Values that would stand out if the second player's game leaked into the first one's record.
    DataManager::Instance().gem.Set(31337);
    DataManager::Instance().coupon.Set(9);
    DataManager::Instance().gold.Set(1e9);

    // Spelled with a small letter this time: both spellings lead to the same record.
    SignIn("robin");
    Play("ready");
    const Json after = Play("record")["record"];
    EXPECT_THAT(after.Dump(), Not(HasSubstr(second)));
    // Time has passed, and the crews have worked through it.
    Play("expect gold < 1000");
    // These fields move on with the clock or with each save, so they can't be compared.
    const std::set<std::string> runOn = {"ts", "latest_ts", "last_save", "last_login_ts", "gold", "max_gold"};
    for (const auto& [field, value] : before.AsObject())
        if (!runOn.contains(field)) {
            EXPECT_EQ(after[field].Dump(), value.Dump()) << field;
        }

    // The device remembers the sign-in, and the guest has kept their own game.
    Relaunch();
    EXPECT_EQ(SDKManager::SDK_Ywid(), first);
    // Signs out without setting a starting record first, so the gems below can only come from the
    // game that the guest left behind.
    SignOut();
    EXPECT_EQ(SDKManager::SDK_Ywid(), second);
    Play("expect gem == 31337");
}

TEST_F(SettingsPanels, ASignInThatFailsOrIsCancelledChangesNothing)
{
    Begin();
    Play("sdk bind fail");
    TapGoogle();
    // The first tap used up the failure. This one brings up the sheet, which is then left with
    // back instead of an answer.
    Play("wait 0.1\ntap Scroll/Google");
    EXPECT_FALSE(Tries("tap SignInSheet/SignIn")) << "without a name";
    Play("back\nwait 0.1");
    EXPECT_TRUE(Shows("\"Sign in with Google\""));
    Play("back\ngone SettingLoginPanel 1");
}

TEST_F(SettingsPanels, ASignInThatOutlastsItsPanelStillChangesTheRecord)
{
    Begin();
    DataManager::Instance().gem.Set(777);
    SignIn("robin");
    SignOutToTrainedGuest();
    // Leaves the sheet open and reboots the game beneath it, so the panel that asked is gone when
    // the answer comes.
    TapGoogle();
    Restarts::Get().RebootGame();
    Play("ready");
    AnswerSheet("robin");
    Play("ready\nexpect gem == 777");
}

TEST_F(SettingsPanels, ADeletionRunsThroughToANewPlayerAndLeaksNoSecret)
{
    std::string log;
    std::vector<std::string> secrets = {"robin@example.org"};
    const auto listen = [&] {
        Log::Messages().Subscribe(scope, [&](LogLevel, std::string_view message) { log += message; });
    };
    listen();
    Begin();
    const std::string first = SDKManager::SDK_Ywid();
    // Every session key and every proof of this player begins so.
    secrets.push_back(first + ".");
    // Proves that the prefix really occurs in a session key. Otherwise the search at the end could
    // pass by looking for the wrong text.
    ASSERT_THAT(SDKManager::SDK_YwSessionKey(), HasSubstr(secrets.back()));
    DataManager::Instance().gem.Set(777);
    RequestDeletionAsGuest();
    Play("until \"Keep my account\" 1\nback\nwait 0.5");
    EXPECT_FALSE(Tries("tap AccountDeleteBtn"));

    // The game is closed and started again, so the log listener is subscribed anew right after it.
    Relaunch(week);
    listen();
    // The first login after the deletion is made to fail, so the way to the new player also passes
    // through the error notice and a second try.
    Play("until \"Account deleted\" 1\nback\nwait 0.5\nsdk login fail\ntap OkBt\nuntil \"SDKLoginFailed\" 1");
    Play("tap OkBt\nwait 0.1\nready\nexpect gem != 777");
    EXPECT_NE(SDKManager::SDK_Ywid(), first);
    EXPECT_EQ(RemovalStatus(), YarrowinAccountBehaviour::noRemoval);
    EXPECT_FALSE(Shows("CommonNoticePanel"));

    secrets.push_back(SDKManager::SDK_YwSessionKey());
    // Shows that the listener heard the login. An empty log would hold no secrets either.
    ASSERT_THAT(log, HasSubstr("OnAuthenticationSuccess"));
    const std::string written = log + FileText("analytics.jsonl") + FileText("crashes.jsonl");
    for (const std::string& secret : secrets)
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    // The listener writes to the local string, so it has to go before that string does.
    scope.Clear();
}

TEST_F(SettingsPanels, APendingDeletionIsOfferedAtEachStartAndCanBeTakenBack)
{
    Begin();
    RequestDeletionAsGuest();
    Relaunch(week - 60);
    // With the revocation failing, the first tap leaves the deletion pending and the notice
    // usable. The second tap takes it back.
    Play("sdk revoke fail\ntap OkBt\nwait 0.5");
    EXPECT_EQ(RemovalStatus(), YarrowinAccountBehaviour::APPLE_DELETE_STATUS_DELETING);
    Play("tap OkBt\ngone CommonNoticePanel 1");
    EXPECT_EQ(RemovalStatus(), YarrowinAccountBehaviour::noRemoval);
    // Far beyond the original term by now, so a request that had survived would show itself.
    Relaunch(week);
    EXPECT_FALSE(Shows("CommonNoticePanel"));
}

TEST_F(SettingsPanels, DeletionNeedsTheOwnersProfileAndTheSameAddressTwice)
{
    Begin();
    SignIn("robin");
    Play("back\nwait 0.5\ntap AccountDeleteBtn\nwait 0.4\ntap Step1/NextBt");
    // Step2 offers the button of the profile that the player signed in with, not the other one.
    EXPECT_FALSE(Shows("Step2/FBBt"));
    Play("tap Step2/GoogleBt");
    AnswerSheet("somebody");
    Play("until \"We could not confirm that it is you.\" 1\ntap Step2/GoogleBt");
    AnswerSheet("robin");

    // The second field is still empty, which counts as an invalid address and not as a different
    // one.
    EnterAddress("EmailIF", "a@b.org");
    Play("tap Step3/NextBt\nuntil \"Please enter a valid e-mail address twice.\" 1");
    EnterAddress("ConfirmEmailIF", "a@b.or");
    Play("tap Step3/NextBt\nuntil \"The two addresses differ.\" 1");
    EnterAddress("ConfirmEmailIF", "g");
    Play("sdk remove fail\ntap Step3/NextBt\nuntil \"The request failed. Please try again.\" 1");
    EXPECT_EQ(RemovalStatus(), YarrowinAccountBehaviour::noRemoval);
    Play("tap Step3/NextBt\nuntil CommonNoticePanel 1");
}

TEST(AppleDeleteAccountTest, KnowsAnAddress)
{
    for (const char* address : {"a@b.org", "  first.last@mail.example.com "})
        EXPECT_TRUE(AppleDeleteAccount::hasEmail(address)) << address;
    // Blanks around an address are ignored, as the second case above shows, but one inside it is
    // not. A domain without a dot is refused, and so is the ending "museum".
    for (const char* text : {"", "a@localhost", "a@b.museum", "a b@c.org"})
        EXPECT_FALSE(AppleDeleteAccount::hasEmail(text)) << text;
}

TEST_F(SettingsPanels, ALanguageChangesTheTextsAtOnceAndIsRemembered)
{
    Begin();
    Play("tap LanguageBtn\nwait 0.4");
    EXPECT_FALSE(Tries("tap Content/en"));
    // A table with a single row, so the French text awaited below is known here.
    Localization::Import("BEGIN,Description,English,Simplified Chinese,French\nui_settings_music,,Music,,La musique\n");
    Play("tap Content/fr\nwait 0.5\nuntil \"FRANÇAIS\" 0.1\nuntil \"La musique\" 0.1");
    Relaunch();
    EXPECT_EQ(Localization::CurrentLanguage(), Language::French);
}

// The list's rows are as high as the settings' own in every language, so that its title bar lies over theirs.
TEST_F(SettingsPanels, TheLanguageListCoversTheSettingsInEveryLanguage)
{
    Begin();
    for (const LanguageInfo& language : languages) {
        Localization::SetLanguage(language.language);
        Play("wait 0.2\ntap LanguageBtn\nwait 0.6");
        const ScreenQuery screen;
        const ShownWidget* settings = screen.Find("SettingPanel/Title");
        const ShownWidget* list = screen.Find("SettingLanguagePanel/Title");
        // Stops the test at a missing title, since the next check reads through both pointers.
        ASSERT_TRUE(settings && list) << language.name;
        EXPECT_EQ(list->rect, settings->rect) << language.name;
        // The button lies under the list's title bar, so a tap must not reach it.
        EXPECT_FALSE(Tries("tap SettingPanel/Title/CloseBtn")) << language.name;
        Play("tap SettingLanguagePanel/Title/CloseBtn\nwait 0.5");
    }
}

TEST_F(SettingsPanels, OnlySwitchingOffIsRecordedAndTheSwitchesAreKept)
{
    Begin();
    Play("tap MusicToggle\nwait 0.4\ntap MusicToggle\nwait 0.4\ntap SoundToggle");
    const std::string events = FileText("analytics.jsonl");
    EXPECT_THAT(events, HasSubstr("closeSoundEffect"));
    EXPECT_NE(events.find("closeBgm"), std::string::npos);
    // The first and the last place are the same, so switching the music off and on again left one
    // event. The check before it is needed, as two failed searches would be equal too.
    EXPECT_EQ(events.find("closeBgm"), events.rfind("closeBgm"));
    Relaunch();
    EXPECT_TRUE(DataManager::Instance().musicToggle.Get());
    EXPECT_FALSE(DataManager::Instance().soundToggle.Get());
}

TEST_F(SettingsPanels, AReplyOfTheHelpDeskIsMarkedUntilItIsRead)
{
    Begin();
    Play("tap HelpshiftItem\ntap HelpSheet/Messages\ntap ConversationSheet/Field\ntype Hello\n"
         "tap ConversationSheet/Send\ntap SentSheet/Close");
    Relaunch();
    EXPECT_TRUE(YarrowinHelpShiftBehaviour::Instance().hasUnreadMessages.Get());
    // Shortens the pause between two polls to a second, which the waits below rely on.
    const_cast<MiscConfig&>(ConfigManager::GetMiscConfig()).helpShiftLoop = 1;
    OpenSettings();
    // Opening the help desk clears the mark even though the conversation isn't read.
    Play("tap HelpshiftItem\ntap HelpSheet/Close");
    const Reactive<bool>& isMarked = YarrowinHelpShiftBehaviour::Instance().hasUnreadMessages;
    EXPECT_FALSE(isMarked.Get());
    Play("wait 1.1\nsdk unread fail\nwait 1");
    EXPECT_TRUE(isMarked.Get()) << "the poll finds it still unread, and a failure changes nothing";
    Play("tap HelpshiftItem\ntap HelpSheet/Messages\nuntil \"Automatic reply\" 1\nback\nwait 1.1");
    EXPECT_FALSE(isMarked.Get());
}

TEST_F(SettingsPanels, TheConsentFormIsAskedOnceAndCanBeShownAgain)
{
    StartGame();
    play::StartFromRecord("tests/saves/early.json");
    Play("sdk region consent\nuntil ConsentSheet/Refuse\ntap ConsentSheet/Refuse\nready");
    CloseGame();
    StartGame();
    // Gets ready without an answer to the form, so the earlier refusal was kept as an answer.
    Play("sdk region consent\nready");
    Panels::Open(PanelType::SettingPanel);
    Play("wait 0.4\ntap ResetContentBtn\ntap ConsentSheet/Allow");
}

TEST_F(SettingsPanels, TheDebugEntryIsShutWhileItsSettingIsEmpty)
{
    Begin();
    EXPECT_FALSE(Tries("tap Hidden/1"));
    Play("back\nwait 0.5");
    EXPECT_FALSE(Shows("DebugPanel"));
}

TEST_F(SettingsPanels, OnlyTheWholeTapOrderOpensTheDebugPanel)
{
    // Written before the launch, so that the game finds the order when it starts.
    Files::Replace(folder.Path() / "settings.json", R"({"debugTapOrder": "2413"})");
    Launch("tests/saves/early.json");
    // The last four taps before the settings close decide. "24134" ends in 4134 and fails although
    // it contains the order, while "242413" ends in 2413 and opens the panel. "241" is too short.
    for (const std::string_view taps : {"241", "24313", "24134", "242413"}) {
        OpenSettings();
        for (const char button : taps)
            Play(fmt::format("tap Hidden/{}", button));
        Play("back\nwait 0.6");
        // Stops on a wrong result, as the taps below need the debug panel open.
        ASSERT_EQ(Shows("DebugPanel"), taps == "242413") << taps;
    }
    const int coupons = DataManager::Instance().coupon.Get();
    Play("tap AddCouponBtn\nwait 0.3\ntap AddCouponBtn");
    // Two taps at ten coupons each.
    EXPECT_EQ(DataManager::Instance().coupon.Get(), coupons + 20);
}

} // namespace
} // namespace qb
