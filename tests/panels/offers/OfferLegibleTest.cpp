#include "core/ports/Panels.h"
#include "engine/system/Desktop.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace qb {
namespace {

class OfferLegibleTest : public GameTest, public testing::WithParamInterface<const char*> {};

// The offers that the tours do not meet on their way, opened as their tips would open them, in English, German, Thai
// and Arabic: no text sticks out of its box, lies over another or reads out of order.
TEST_P(OfferLegibleTest, TheRarerOffersReadWellInEachLanguageOfTheTours)
{
    Desktop::Locale() = DeviceLocale::Parse(GetParam());
    Launch("tests/saves/late.json");
    for (const PanelType type : {PanelType::AdGemPanel, PanelType::AdVanPackagePanel, PanelType::SettingPushPanel}) {
        Panels::Open(type);
        Play(fmt::format("until {} 1\nwait 0.8", NameOf(type)));
        EXPECT_TRUE(Tries("legible")) << NameOf(type);
        Play(fmt::format("back\ngone {} 1", NameOf(type)));
    }
    Desktop::Locale() = {};
}

INSTANTIATE_TEST_SUITE_P(Languages, OfferLegibleTest, testing::Values("en", "de", "th", "ar"));

} // namespace
} // namespace qb
