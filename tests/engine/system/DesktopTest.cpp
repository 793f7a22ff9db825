/*
 * Checks which addresses the desktop layer agrees to open and how a system locale name splits into
 * language and region.
 */
#include "engine/system/Desktop.h"

#include "support/EngineTest.h"

namespace qb {

using DesktopTest = EngineTest;

TEST_F(DesktopTest, OpensOnlyWebAddresses)
{
    // These lack a web scheme or a host, or hold a space.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://", "http:///x", "https://a.example/ b"})
        EXPECT_FALSE(Desktop::OpenUrl(url)) << url;
    EXPECT_TRUE(Desktop::OpenUrl("HTTPS://a.example/?x=1"));
    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre("HTTPS://a.example/?x=1"));
}

TEST_F(DesktopTest, ReadsLocaleNames)
{
    // Encoding and modifier are dropped; "C" and "POSIX" name no language and give an empty
    // locale.
    const std::pair<const char*, DeviceLocale> cases[] = {{"pt_BR.UTF-8", {"pt", "BR"}},
                                                          {"de_DE@euro", {"de", "DE"}},
                                                          {"th", {"th", ""}},
                                                          {"C.UTF-8", {}},
                                                          {"POSIX", {}}};
    for (const auto& [name, locale] : cases)
        EXPECT_EQ(DeviceLocale::Parse(name), locale) << name;
}

} // namespace qb
