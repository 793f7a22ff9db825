/*
 * Lays out the registration window and registers it; both buttons are built here, and
 * RealNamePanel shows one at a time.
 */
#include "panels/limits/RealNamePanel.h"
#include "panels/mail/EMailRewardItem.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Layout()
{
    // The reward tile comes from EMailRewardItem's prefab, whose "RewardItem" is the name by which
    // the panel finds it.
    return DialogFrame({.title = "id_identify_title", .icon = "shield"},
                       Showcase(Tone::Purple, Prefab::Load(EMailRewardItem::templatePath).Build()),
                       Body("ContentText", "id_identify_desc"),
                       ButtonRow(TextButton<SimpleButton>("RecommendButton", Tone::Blue, "id_identify_register"),
                                 TextButton<SimpleButton>("RewardButton", Tone::Green, "id_identify_collect")));
}

const PanelTemplate<RealNamePanel> registration(PanelType::RealNamePanel, Layout);

} // namespace
} // namespace qb
