/*
 * Hands made-up mails to the mail manager and reads them in the mailbox as a player would.
 * OpenWith fills in what a test leaves out, delivers the mails and opens the panel; the tests then
 * check the ages shown, plain text, deletion and the conditions on a claim.
 */
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/ports/Panels.h"
#include "engine/storage/Files.h"
#include "engine/system/Desktop.h"
#include "services/EMailManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

using testing::HasSubstr;

struct MailPanels : GameTest {
    MailPanels() { Launch("tests/saves/early.json"); }

    void OpenWith(std::vector<EMailResult> mails)
    {
        for (EMailResult& mail : mails) {
            // The title doubles as the id, so tests that tell mails apart need to give only a
            // title.
            mail.mailId = mail.title;
            // A default DateTime counts as "not given", and such a mail is sent now.
            if (mail.sendTime == DateTime())
                mail.sendTime = GameTime::Now();
        }
        EMailManager::Instance().HandleData(std::move(mails));
        Panels::Open(PanelType::EMailPanel);
        Play("wait 0.5");
    }

    // Looks once without waiting, so it can also be used to show that something is absent.
    bool Shows(const std::string& target) { return Tries("until " + target + " 0"); }
};

TEST_F(MailPanels, RowsTellTheirAge)
{
    const auto sent = [](double ago) { return EMailResult{.sendTime = GameTime::Now().AddSeconds(-ago)}; };
    // The ages sit at the borders of the wording: 59 seconds is still "Just now", 61 is a minute,
    // and exactly seven days is already "Over a week ago".
    OpenWith({sent(59), sent(61), sent(3600), sent(3 * 86400), sent(7 * 86400)});
    const std::string screen = Play("screen").Dump();
    for (const char* age : {"Just now", "1 min ago", "1 h ago", "3 d ago", "Over a week ago"})
        EXPECT_THAT(screen, HasSubstr(age));
}

TEST_F(MailPanels, ALetterIsReadAsPlainTextAndDeleted)
{
    // The tags must appear on screen as typed; the searches below include them.
    OpenWith({{.title = "<color=#ff0000>News</color>", .content = "<color=#00ff00>Hello</color>"}});
    EXPECT_TRUE(Shows("Mail1/RedPoint"));
    Play("tap Mail1\nwait 0.5\nuntil \"<color=#00ff00>Hello</color>\" 0");
    // A mail without rewards has nothing to collect.
    EXPECT_FALSE(Shows("CollectButton"));
    Play("back\nwait 0.5\nuntil \"<color=#ff0000>News</color>\" 0");
    EXPECT_FALSE(Shows("Mail1/RedPoint"));
    Play("tap Mail1\nwait 0.5\ntap DeleteButton\nuntil NoListText 1");
}

TEST_F(MailPanels, AClaimWaitsForItsConditions)
{
    // The first reward has no valid amount. It must not keep the other two from being paid.
    const std::vector<std::string> rewards{"addToGems|oops", "addToGems|7", "addToCoupon|1"};
    OpenWith({{.title = "a", .rewards = rewards, .extra = R"({"requireGen": 15})"},
              {.title = "b", .rewards = rewards, .extra = R"({"requireVersion": "99.0", "updateVersion": true})"},
              {.title = "c", .rewards = rewards, .extra = R"({"requireVersion": "0.1", "updateVersion": true})"}});
    const int gems = DataManager::Instance().gem.Get();

    Play("tap Mail1\nwait 0.5\ntap CollectButton\nuntil \"Build line 15 to collect this.\" 1\nback\nwait 0.5");
    Play("tap Mail2\nwait 0.5\ntap CollectButton\nuntil \"Update the game to collect this.\" 1\ntap UpgradeButton");
    EXPECT_EQ(Desktop::OpenedUrls().size(), 1u);
    // Neither refused claim may have paid anything.
    EXPECT_EQ(DataManager::Instance().gem.Get(), gems);

    Play("back\nwait 0.5\ntap Mail3\nwait 0.5");
    // Mail c also sets updateVersion, but its version is met, so no upgrade is offered.
    EXPECT_FALSE(Shows("UpgradeButton"));
    Play("tap CollectButton\ngone Mail3 1\nwait 2");
    EXPECT_EQ(DataManager::Instance().gem.Get(), gems + 7);
    // The log keeps the rewards as they were sent, the malformed one included, each followed by a
    // semicolon.
    EXPECT_THAT(Files::Read(folder.Path() / "analytics.jsonl"), HasSubstr("addToGems|oops;addToGems|7;addToCoupon|1;"));
}

} // namespace
} // namespace qb
