#include "panels/offers/OfferButtons.h"

#include "ui/controls/Controls.h"
#include "ui/kit/Kit.h"

namespace qb::kit {

Widget WatchButton(const Words& words)
{
    constexpr float secondsPerTurn = 3;
    return face::Blank("WatchButton", Tone::Green)
        .Size(560, 132)
        .Children(Row("Icon", AdBadge()), Spinner("Loading").Size(68).With<Spin>(secondsPerTurn).Hidden(),
                  LabelOn(Tone::Green, "Text", 50, words))
        .With<SimpleButton>();
}

Widget OfferButtons(bool withCancel)
{
    Widget buttons =
        Column(WatchButton(), TextButton<SimpleButton>("ClaimButton", Tone::Green, "offer_claim", "gift").Width(560))
            .Gap(12);
    if (withCancel)
        buttons.Add(LinkButton<SimpleButton>("CancelButton", "offer_decline").Width(560));
    return buttons;
}

} // namespace qb::kit
