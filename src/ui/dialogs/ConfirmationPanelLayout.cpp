/*
 * Builds the dialog's widget tree and registers it for its panel type during static
 * initialisation. ConfirmationPanel::Init looks the description and buttons up by the names given
 * here.
 */
#include "ui/dialogs/ConfirmationPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Layout()
{
    return DialogFrame({}, Showcase(Tone::Blue, Icon("Icon", "chat", 220)), Body("Description"),
                       ButtonRow(TextButton<SimpleButton>("NoButton", Tone::Slate),
                                 TextButton<SimpleButton>("YesButton", Tone::Green)));
}

const PanelTemplate<ConfirmationPanel> registration(PanelType::ConfirmationPanel, Layout, {.takesTurns = true});

} // namespace
} // namespace qb
