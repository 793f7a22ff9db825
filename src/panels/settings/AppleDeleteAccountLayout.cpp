/*
 * Builds the deletion dialog with all three steps in it at once, of which only the first is
 * visible at the start. Each page is named Step and its number, the name that
 * AppleDeleteAccount::ResetStep puts together to switch between them. Pages can therefore share
 * inner names, such as Desc or NextBt, since the panel reaches them by paths like Step3/NextBt.
 */
#include "panels/settings/AppleDeleteAccount.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

// A row of numbers, coloured as far as the player has come.
Widget Progress(int step)
{
    // For step two, 1 and 2 come out red and 3 grey.
    const auto number = [step](int shown) {
        const Tone tone = shown <= step ? Tone::Red : Tone::Grey;
        return Capsule(Stack(LabelOn(tone, "", 38, Literal(std::to_string(shown)))), ColorOf(tone)).Size(68);
    };
    return Row(number(1), Divider().Width(120), number(2), Divider().Width(120), number(3))
        .Gap(12)
        .Justify(Align::Center);
}

template <class... Parts>
Widget StepPage(int step, const Words& heading, Parts... parts)
{
    Widget page =
        Column("Step" + std::to_string(step), Progress(step), Heading("Heading", heading), std::move(parts)...)
            .Gap(metrics::gap);
    // Steps two and three wait hidden until ResetStep shows them, so nothing of them is seen while
    // the account types are still being asked for.
    return step == AppleDeleteAccount::STEP_1 ? std::move(page) : std::move(page).Hidden();
}

// Steps one and three end in this pair; step two does without it, as each identity button there
// leads on by itself.
Widget Choices(const Words& next)
{
    return ButtonRow(TextButton<SimpleButton>("CancelBt", Tone::Slate, "delete_common_cancel"),
                     TextButton<SimpleButton>("NextBt", Tone::Red, next));
}

Widget Identity(std::string name, const Words& words)
{
    return TextButton<SimpleButton>(std::move(name), Tone::Blue, words, "account").Width(780);
}

Widget Layout()
{
    return DialogFrame(
        {.title = "delete_title", .tone = Tone::Red, .icon = "trash"},
        StepPage(AppleDeleteAccount::STEP_1, "delete_step1_title",
                 Card(Icon("", "warning", 140), Body("Desc", "delete_step1_policy")).Padding(40, 40),
                 Choices("delete_common_next")),
        StepPage(AppleDeleteAccount::STEP_2, "delete_step2_title",
                 Card(Icon("", "shield", 140), Body("Desc", "delete_step2_desc")).Padding(40, 40),
                 Identity("FBBt", "ui_setting_facebook_connect"), Identity("GCBt", "ui_setting_gamecenter_connect"),
                 Identity("GoogleBt", "ui_setting_google_connect"), Identity("AppleBt", "ui_setting_apple_connect")),
        StepPage(AppleDeleteAccount::STEP_3, "delete_step3_title",
                 Card(Body("Desc", "delete_step3_desc"), TextField("EmailIF", "delete_step3_email"),
                      TextField("ConfirmEmailIF", "delete_step3_email_again"))
                     .Gap(metrics::gap)
                     .Padding(40, 40),
                 Choices("delete_step3_delete")));
}

const PanelTemplate<AppleDeleteAccount> registration(PanelType::DeleteAccountPanel, Layout);

} // namespace
} // namespace qb
