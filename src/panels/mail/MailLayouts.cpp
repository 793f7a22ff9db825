/*
 * Builds the mailbox, its row and the window of a single mail, and registers them at startup.
 * ListLayout leaves the "ItemContent" column empty, and EMailPanel fills it with rows made from
 * the Item prefab. MailLayout puts the letter over the rewards and three buttons, and
 * EmailContentPanel shows the ones that suit the mail.
 */
#include "panels/mail/EMailPanel.h"
#include "panels/mail/EmailContentPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

// Both windows are of one size, so that a mail covers the list, and the list the settings.
constexpr float windowHeight = 1440;

// For words that come from the server, whose tags must not be obeyed.
Widget Plain(Widget text)
{
    // The format is a copy, so the changes reach the text only through SetFormat.
    return Left(std::move(text)).Set<Text>([](Text& shown) {
        TextFormat format = shown.Format();
        format.richText = false;
        // A long address is broken rather than have the whole letter shrink.
        if (format.wrap)
            format.minSize = 0;
        shown.SetFormat(format);
    });
}

Widget Subject(float fontSize)
{
    return Plain(Paragraph("TitleText", fontSize, palette::ink));
}

Node Item()
{
    // The card's own Image is made a raycast target so that the row itself takes the tap, which
    // EMailItem hears from the Button on the same object.
    return face::Pressable(CardRow(IconWell("Icon", "mail", Tone::Blue, 132).Children(RedDot("RedPoint")),
                                   Column(Subject(40), Left(Caption("TimeText"))).Flex(),
                                   Icon("RewardIcon", "gift", 96), Icon("", "next", 48)))
        .Set<Image>([](Image& card) { card.raycastTarget = true; })
        .Clickable()
        .With<EMailItem>();
}

Widget ListLayout()
{
    // The note shares a stack with the list, and UpdateList shows it only when there are no rows.
    Widget empty = Showcase(Tone::Blue, Icon("", "mail", 280), Body("Text", "mail_box_empty").Tint(palette::ink));
    return DialogFrame({.title = "mail_box_title", .icon = "mail", .height = windowHeight},
                       Stack(Scroll("", Column("ItemContent").Gap(16)), std::move(empty).Named("NoListText")).Flex());
}

Widget Letter()
{
    // The time is written by the game itself, so it is the one text in the letter that doesn't go
    // through Plain.
    return Card(Scroll("", Column(Subject(48),
                                  Row(Plain(Caption("FormText")).Flex(), Right(Caption("TimeText"))).Gap(metrics::gap),
                                  Divider(), Plain(Body("ContentText")))
                               .Gap(16)
                               .Padding(12, 8))
                    .Flex());
}

Widget MailLayout()
{
    // EmailContentPanel adds tiles at "Rewards/Shelf/RewardContent", so these names and their
    // nesting must stay. It also narrows the shelf to fit its tiles, up to the width of the
    // shelf's parent.
    Widget rewards = Column("Rewards", SectionTitle("RewardTitle", "mail_box_rewards"),
                            Stack(ScrollSideways("Shelf", Row("RewardContent").Gap(16))).Height(184));
    return DialogFrame({.title = "mail_box_title", .icon = "mail", .height = windowHeight}, Letter().Flex(),
                       std::move(rewards).Gap(16),
                       ButtonRow(TextButton<SimpleButton>("UpgradeButton", Tone::Blue, "mail_box_update"),
                                 TextButton<SimpleButton>("CollectButton", Tone::Green, "mail_box_collect"),
                                 TextButton<SimpleButton>("DeleteButton", Tone::Red, "mail_box_delete", "trash")));
}

// The path must stay the one that EMailPanel::UpdateList loads.
const PrefabRegistration item("Quellbrook/Prefabs/UI/EMailItem", Item);
const PanelTemplate<EMailPanel> list(PanelType::EMailPanel, ListLayout);
const PanelTemplate<EmailContentPanel> mail(PanelType::EMailContentPanel, MailLayout);

} // namespace
} // namespace qb
