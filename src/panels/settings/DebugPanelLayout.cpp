/*
 * Builds the testers' dialog, in which DebugPanel fills Coupons and binds AddCouponBtn by these
 * names. The "+10" is plain text and does not follow the amount in OnAddCoupon.
 */
#include "panels/settings/DebugPanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

Widget Layout()
{
    return DialogFrame({.title = Literal("Debug"), .tone = Tone::Slate, .icon = "build"},
                       Showcase(Tone::Blue, Icon("", "coupon", 240), Outlined("Coupons", 88)),
                       ButtonRow(TextButton<SimpleButton>("AddCouponBtn", Tone::Green, Literal("+10"), "coupon")));
}

const PanelTemplate<DebugPanel> registration(PanelType::DebugPanel, Layout);

} // namespace
} // namespace qb
