/*
 * Tests the limits on play for minors and for guests who have not registered, in a launched game
 * to which a PlayLimitBehaviour is added. Each test sets strictness and age with SetPlayer, hands
 * the behaviour a notice, and then checks which panel opens, what it pays and whether the game
 * quits. An age of -1 makes the player a guest.
 */
#include "app/AppCenter.h"
#include "app/PlayLimitBehaviour.h"
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/ports/Panels.h"
#include "engine/locale/Localization.h"
#include "panels/limits/RealNamePanel.h"
#include "services/SDKManager.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

struct PlayLimit : GameTest {
    PlayLimit()
    {
        Launch("tests/saves/early.json");
        AppCenter::Instance()->GetObject().AddComponent<PlayLimitBehaviour>();
    }

    static PlayLimitBehaviour& Limits() { return *PlayLimitBehaviour::Instance(); }
    static void SetPlayer(int force, int age)
    {
        // The config is handed out as const, so the cast is needed to change the very object that
        // the game reads.
        const_cast<MiscConfig&>(ConfigManager::GetMiscConfig()).idCardIdentifyForce = force;
        SDKManager::SDK_Age().Set(age);
    }

    // Waits for the text, and taps the only button.
    void Acknowledge(const std::string& key)
    {
        Play("until \"" + Localization::Get(key) + "\" 1\nwait 0.4\ntap \"" + Localization::Get("ui_quit_yes") + "\"");
    }
};

TEST_F(PlayLimit, TheTimeLeftIsToldToMinorsAndToGuestsWhoMustRegister)
{
    // An empty key means that no panel may open: for an adult, for a guest at strictness 0, and at
    // strictness 3 even for a child of 12.
    const std::tuple<int, int, int, std::string> cases[] = {
        // How strict it is, the age, whether it is a holiday, and the message.
        {1, 17, 0, "id_identify_teenager_alert_1"},
        {0, 17, 1, "id_identify_teenager_alert_2"},
        {1, -1, 0, "id_identify_guest_alert_1"},
        {1, 18, 0, ""},
        {0, -1, 0, ""},
        {3, 12, 0, ""},
    };
    for (const auto& [force, age, holiday, key] : cases) {
        SetPlayer(force, age);
        Limits().SetMinorInfoHint(40, holiday);
        ASSERT_EQ(Panels::AnyOpen(), !key.empty()) << force << " " << age;
        if (!key.empty())
            Acknowledge(key);
        // The next case counts open panels, so this one's must be gone first.
        Play("gone WarningPanel 1");
    }
    EXPECT_FALSE(engine->IsQuitRequested());
}

TEST_F(PlayLimit, TheLatestCountdownEndsThePlay)
{
    // The second call replaces the countdown of the first. At 1.5 seconds nothing is open, though
    // the first would have run out at 1; the message then comes within the second that Acknowledge
    // allows.
    SetPlayer(1, 15);
    Limits().SetPeriodLimitHint(1);
    Limits().SetPeriodLimitHint(2);
    Play("wait 1.5");
    EXPECT_FALSE(Panels::AnyOpen());
    Acknowledge("error_message_1302");
    EXPECT_TRUE(RunUntil([this] { return engine->IsQuitRequested(); }, 1));
}

TEST_F(PlayLimit, OnlyARegistrationIsRewarded)
{
    SetPlayer(1, -1);
    const int gems = DataManager::Instance().gem.Get();
    for (const bool registers : {false, true}) {
        Limits().SetGuestLimitedPlay();
        Play("wait 0.4");
        // At strictness 1 the registration can't be waved away with the close button, unlike at
        // strictness 0 in the test below.
        EXPECT_FALSE(Tries("tap Title/CloseBtn"));
        auto& panel = dynamic_cast<RealNamePanel&>(*PopupManager::Instance()->CurrentPanel());
        std::optional<bool> result;
        panel.SetFunction([&](bool mayGoOn) { result = mayGoOn; });
        panel.isBind.Set(registers);
        // The reward button is tried first; where it can't be tapped, the panel is closed from
        // code, as a guest who doesn't register would leave it.
        if (!Tries("tap RewardButton"))
            panel.ClosePanel();
        Play("gone RealNamePanel 1");
        // An empty optional equals neither true nor false, so this also fails if the panel closes
        // without calling the function.
        EXPECT_EQ(result, registers);
        EXPECT_EQ(DataManager::Instance().gem.Get(), gems + (registers ? 20 : 0));
    }
}

TEST_F(PlayLimit, NoticesThatComeDuringLoadingWaitForTheCheck)
{
    // Both notices arrive while the game reloads and must be held back, since a panel would open
    // over the loading. Check shows them later.
    AppCenter::Instance()->ReloadGame();
    SetPlayer(0, 16);
    Limits().SetGuestLimitedPlay();
    Limits().SetMinorInfoHint(40, 0);
    EXPECT_FALSE(Panels::AnyOpen());

    bool passed = false;
    Start(
        scope, Limits().Check(), [&] { passed = true; }, [](const StepError&) {});
    Play("wait 0.35\ntap Title/CloseBtn\ntap TipYesButton\nwait 0.1");
    // Both notices have been dealt with, yet the check still waits for the player's consent, which
    // the next line gives.
    EXPECT_FALSE(passed);
    SDKManager::SDK_Agree().Set(true);
    Play("ready");
    EXPECT_TRUE(passed);

    // The optional registration has had its one turn.
    Limits().SetGuestLimitedPlay();
    EXPECT_FALSE(Panels::AnyOpen());
    // A restriction, unlike the optional registration, still opens its message now, and
    // acknowledging it quits the game.
    Limits().SetMinorOnlineRestrictions(77);
    Acknowledge("error_message_other");
    EXPECT_TRUE(RunUntil([this] { return engine->IsQuitRequested(); }, 1));
}

} // namespace
} // namespace qb
