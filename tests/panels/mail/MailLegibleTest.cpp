#include "core/foundation/GameTime.h"
#include "core/ports/Panels.h"
#include "engine/system/Desktop.h"
#include "services/EMailManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

class MailLegibleTest : public GameTest, public testing::WithParamInterface<const char*> {};

// The mailbox and a mail with a reward, in English, German, Thai and Arabic: no text sticks out of its box, lies over
// another or reads out of order.
TEST_P(MailLegibleTest, AMailReadsWellInEachLanguageOfTheTours)
{
    Desktop::Locale() = DeviceLocale::Parse(GetParam());
    Launch("tests/saves/late.json");
    EMailManager::Instance().HandleData({{.mailId = "gift",
                                          .sendTime = GameTime::Now().AddSeconds(-7200),
                                          .title = "A gift from the depot",
                                          .content = "Thank you for 25% more parcels this week.",
                                          .rewards = {"addToGems|7"}}});
    Panels::Open(PanelType::EMailPanel);
    Play("wait 0.6\nlegible\ntap Mail1\nwait 0.6\nuntil EMailContentPanel 0\nlegible");
    Desktop::Locale() = {};
}

INSTANTIATE_TEST_SUITE_P(Languages, MailLegibleTest, testing::Values("en", "de", "th", "ar"));

} // namespace
} // namespace qb
