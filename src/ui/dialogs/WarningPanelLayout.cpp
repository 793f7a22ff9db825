/*
 * Builds the warning's widget tree with its optional parts all present, and registers it for its
 * panel type during static initialisation. WarningPanel::Init finds the parts by these names and
 * hides those it does not need.
 */
#include "ui/dialogs/WarningPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Layout()
{
    return DialogFrame(
        {.icon = "info"},
        Card(Body("Description"), Note("Description2"), Amount("DiamondObj", "gem", 60).Justify(Align::Center))
            .Gap(metrics::gap)
            .Padding(40, 64),
        ButtonRow(TextButton<SimpleButton>("NoButton", Tone::Slate),
                  TextButton<SimpleButton>("YesButton", Tone::Green)));
}

const PanelTemplate<WarningPanel> registration(PanelType::WarningPanel, Layout, {.takesTurns = true});

} // namespace
} // namespace qb
