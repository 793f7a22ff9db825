#include "core/ports/HudView.h"
#include "engine/locale/Localization.h"
#include "engine/system/Desktop.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace qb {
namespace {

using LegibleTest = GameTest;

// In Arabic, a number with its sign, suffix or percent reads from left to right wherever it stands; the check of the
// legibility tours fails on one that the words have turned round.
TEST_F(LegibleTest, FailsOnANumberThatReadsOutOfOrderInARightToLeftText)
{
    Desktop::Locale() = DeviceLocale::Parse("ar");
    Launch("tests/saves/early.json");
    Text& label = HudView::Get().Root()->At("Hud/GoldBtn/Text").Get<Text>();
    const std::string twentyFive[] = {"25"}, oneOfTwo[] = {"1", "2"};
    const std::pair<std::string, bool> cases[] = {
        {"دخل ×2", false},
        {"دخل \u2068×2\u2069", true},
        {"خصم \u206825\u2069%", false},
        {FormatText("خصم {0}%", twentyFive, true), true},
        {FormatText("مركز ({0}/{1})", oneOfTwo, true), false},
        {FormatText("مركز (\u2068{0}/{1}\u2069)", oneOfTwo, true), true},
        {"ربح +\u20685\u2069", false},
        {"44.8K", true},
    };
    for (const auto& [text, legible] : cases) {
        label.SetText(text);
        Play("wait 0.1");
        EXPECT_EQ(Tries("legible"), legible) << text;
    }
    Desktop::Locale() = {};
}

} // namespace
} // namespace qb
