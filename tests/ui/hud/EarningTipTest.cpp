#include "engine/system/Desktop.h"
#include "engine/ui/ScreenQuery.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace qb {
namespace {

class EarningTipTest : public GameTest, public testing::WithParamInterface<const char*> {};

// The earnings that rise over the lines are shown whole or not at all: never under a bar or button of the HUD, on
// either side of a mirrored screen, and never over the screen's edge, wherever the player drags the centre.
TEST_P(EarningTipTest, NeverPassesUnderTheHudOrOverTheEdge)
{
    Desktop::Locale() = DeviceLocale::Parse(GetParam());
    Launch("tests/saves/event.json");
    const Rect screen(0, 0, 540, 960);
    int seen = 0;
    for (const char* drag :
         {"270 480 270 300", "270 300 270 660", "270 480 100 480", "100 480 440 480", "270 480 270 700"}) {
        Play(fmt::format("drag {}\nwait 0.5", drag));
        for (int frame = 0; frame < 100; ++frame) {
            Play("wait 0.1");
            const ScreenQuery query;
            std::vector<const ShownWidget*> hud;
            for (const ShownWidget& widget : query.Widgets())
                if (widget.path.starts_with("Canvas/Hud/") || widget.path.starts_with("Canvas/Menu/"))
                    hud.push_back(&widget);
            for (const ShownWidget& tip : query.Widgets()) {
                if (!tip.path.ends_with("FlyGold/Text"))
                    continue;
                ++seen;
                EXPECT_EQ(tip.rect.Intersection(screen), tip.rect) << tip.text;
                for (const ShownWidget* bar : hud)
                    EXPECT_TRUE(tip.rect.Intersection(bar->rect).IsEmpty()) << tip.text << " under " << bar->path;
            }
        }
    }
    EXPECT_GT(seen, 20);
    Desktop::Locale() = {};
}

INSTANTIATE_TEST_SUITE_P(Languages, EarningTipTest, testing::Values("en_US", "ar"));

} // namespace
} // namespace qb
