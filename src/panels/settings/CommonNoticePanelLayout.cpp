/*
 * Builds the notice as a bare frame: Picture, Content and OkBt get their icon and words from
 * CommonNoticePanel::Init, which picks them by the removal status.
 */
#include "panels/settings/CommonNoticePanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Layout()
{
    return DialogFrame(
        {.tone = Tone::Orange, .icon = "info"},
        Card(IconWell("Picture", {}, Tone::Orange, 220), Body("Content")).Gap(metrics::gap).Padding(40, 48),
        ButtonRow(TextButton<SimpleButton>("OkBt", Tone::Green).Width(640)));
}

const PanelTemplate<CommonNoticePanel> registration(PanelType::CommonNoticePanel, Layout);

} // namespace
} // namespace qb
