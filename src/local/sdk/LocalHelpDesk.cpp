/*
 * Shows help as simulated sheets and keeps one number, the unread replies, in the preferences. The
 * FAQ view opens the question sheet, which leads on to the conversation; other view types open the
 * conversation directly. Sending a message or a scripted "reply" raises the number, and opening
 * the conversation shows the reply and clears it. The closed callback is handed from sheet to
 * sheet, so that it is called by the Close choice of whichever sheet the player ends on.
 */
#include "local/sdk/LocalHelpDesk.h"

#include "engine/storage/Preferences.h"
#include "local/sdk/AccountRegister.h"
#include "local/sdk/SimulatedSheet.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

namespace qb::local {

namespace {

using namespace kit;
using Closed = VLReply<VLOptionalError>;

constexpr std::string_view unreadKey = "vl__help_unread";
constexpr std::int64_t unreadFailedCode = 4001;

Widget Entry(std::string heading, std::string text)
{
    return Card(Left(Line("", Literal(std::move(heading)))).Tint(palette::blue),
                Left(Note("", Literal(std::move(text)))));
}

// The number of days in the last answer comes from AccountRegister, so the text follows the
// waiting time that the removal uses.
Widget Questions()
{
    return Column(Entry("Why has my income stopped growing?",
                        "The centre is as fast as its slowest stage. The statistics show whether that is unloading, "
                        "presorting or packing: upgrade that one first."),
                  Entry("Do I earn while I am away?",
                        "Yes. Your crews work on for a limited time, and you collect their gold when you return."),
                  Entry("How do I get gems?", "Finish quests, open boxes, or visit the shop."),
                  Entry("Is my progress saved?",
                        "All the time, and when you quit. Sign in under Settings, Account to keep it under a name."),
                  Entry("I signed out. Where is my centre?",
                        "It is safe. Sign in the same way with the same name, and it comes back."),
                  Entry("Do purchases cost real money?", "No. Purchases, videos and sign-in are all simulated here."),
                  Entry("Can I undo deleting my account?",
                        fmt::format("Yes, for {} days. Start the game again and choose to keep it.",
                                    AccountRegister::removalWaitDays)))
        .Gap(16);
}

int Unread()
{
    return Preferences::GetInt(unreadKey);
}

// Adds to the stored number, so replies that come before the conversation is opened add up.
void ReceiveReply()
{
    Preferences::SetInt(unreadKey, Unread() + 1);
}

// The choice keeps its own copy of the callback, because it runs long after the function that
// opened the sheet has returned.
SimulatedSheet::Choice CloseChoice(const Closed& closed)
{
    return {"Close", "Close", [closed](const std::string&) { closed(std::nullopt); }, Tone::Slate};
}

void OpenConversation(const Closed& closed)
{
    // Sending does not call closed itself. The thank-you sheet takes over the callback and calls
    // it from its own Close, so the game hears of the closing once, at the end.
    const auto send = [closed](const std::string&) {
        ReceiveReply();
        SimulatedSheet::Open({.name = "SentSheet",
                              .title = "Thank you",
                              .text = "A red dot on the settings will tell you when there is a reply.",
                              .icon = "done",
                              .choices = {CloseChoice(closed)},
                              .backChoice = "Close"});
    };
    SimulatedSheet& sheet = SimulatedSheet::Open({.name = "ConversationSheet",
                                                  .title = "Messages",
                                                  .text = "Tell us what is on your mind.",
                                                  .icon = "chat",
                                                  .field = "Your message",
                                                  .choices = {{"Send", "Send", send}, CloseChoice(closed)},
                                                  .backChoice = "Close"});
    // "Send" here is the name of the choice above, so the two must be renamed together.
    sheet.NeedField("Send");
    // One reply is shown however many are unread: with 3 waiting, the sheet still has a single
    // entry.
    if (Unread() > 0)
        sheet.Add(Entry("Automatic reply", "Thank you for writing! This help desk is simulated, so no person has "
                                           "read your message. The questions on the help page may have your answer.")
                      .Named("Reply"));
    // The key goes only after the check above. Deleted earlier, it would make Unread() find
    // nothing, and the reply would not be shown.
    Preferences::DeleteKey(unreadKey);
}

void OpenQuestions(const Closed& closed)
{
    constexpr float listHeight = 760;
    // The label is fixed when the sheet is built: with 2 unread it reads "Messages (2 new)".
    // Looking at the questions leaves the number as it is; opening the conversation clears it.
    const SimulatedSheet::Choice messages{"Messages",
                                          Unread() > 0 ? fmt::format("Messages ({} new)", Unread()) : "Messages",
                                          [closed](const std::string&) { OpenConversation(closed); }, Tone::Blue};
    SimulatedSheet::Open({.name = "HelpSheet",
                          .title = "Help",
                          .text = "What players often ask",
                          .choices = {messages, CloseChoice(closed)},
                          .backChoice = "Close"})
        .Add(Scroll("Questions", Questions()).Height(listHeight));
}

} // namespace

LocalHelpDesk::LocalHelpDesk(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("unread", {"ok", "reply", "fail"});
}

void LocalHelpDesk::ShowHelpView(VLSmartHelpViewType viewType, VLReply<VLOptionalError> shown, Closed closed)
{
    if (viewType == VLSmartHelpViewType::FAQ)
        OpenQuestions(closed);
    else
        OpenConversation(closed);
    // Sent once the sheet has been opened, and without an error in either case. The closed
    // callback follows when the player leaves.
    shown(std::nullopt);
}

void LocalHelpDesk::RequestUnreadMessage(VLReply<int, VLOptionalError> reply)
{
    const std::string outcome = outcomes.Take("unread");
    // A failure leaves the stored number alone; the 0 merely fills the place beside the error.
    if (outcome == "fail")
        return reply(0, VLError::Of(unreadFailedCode, "Simulated help desk failure"));
    // The reply arrives before the number is read, so 2 unread are answered as 3.
    if (outcome == "reply")
        ReceiveReply();
    reply(Unread(), std::nullopt);
}

} // namespace qb::local
