#include "core/data/AppScreen.h"

#include "support/EngineTest.h"

namespace qb {
namespace {

using AppScreenTest = EngineTest;

TEST_F(AppScreenTest, TallScreensGainHeightAndSquatOnesWidth)
{
    const struct {
        glm::ivec2 pixels;
        float width, height, match, sizeOfTen;
    } cases[] = {{{1080, 2400}, 1080, 2400, 0, 8}, {{540, 960}, 1080, 1920, 0, 10}, {{1536, 2048}, 1440, 1920, 1, 7.5}};
    for (const auto& expected : cases) {
        engine->screenSize.Set(expected.pixels);
        AppScreen::Init();
        EXPECT_FLOAT_EQ(AppScreen::Width(), expected.width);
        EXPECT_FLOAT_EQ(AppScreen::Height(), expected.height);
        EXPECT_EQ(AppScreen::match(), expected.match);
        EXPECT_FLOAT_EQ(AppScreen::ConvertOrthographicSize(10), expected.sizeOfTen);
    }
}

} // namespace
} // namespace qb
