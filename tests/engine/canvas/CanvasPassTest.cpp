/*
 * Draws a DrawList through CanvasPass into an offscreen target, reads the picture back and checks
 * single pixels, counts of pure colours and the number of draw calls. Tests fill the list, call
 * Draw and then ask At or Count, which look at the latest shot. Draw leaves the list as it is, so
 * one list can be drawn again with another atlas size.
 */
#include "engine/canvas/CanvasPass.h"

#include "engine/canvas/DrawList.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screenshot.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

namespace qb {
namespace {

constexpr int side = 200;
constexpr Rect wholeScreen{0, 0, side, side};
constexpr Color red = Color::Hex(0xff0000), green = Color::Hex(0x00ff00);

class CanvasPassTest : public EngineTest {
protected:
    CanvasPass::Stats Draw(int atlasSize = 1024)
    {
        target.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const CanvasPass::Stats stats = CanvasPass(atlasSize).Draw(list, side, side);
        shot = Screenshot::Read(side, side);
        return stats;
    }

    // As 0xrrggbb, from the lower left.
    int At(int x, int y) const
    {
        // The shot counts its rows from the top, so y = 0 is read from row 199.
        const auto& pixel = shot.At(x, side - 1 - y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    int Count(Screenshot::Pixel pixel) const { return static_cast<int>(std::ranges::count(shot.pixels, pixel)); }

    // Members are built in this order and destroyed in reverse, so the context is there before the
    // target and outlives it.
    GlContext context;
    RenderTarget target{side, side};
    DrawList list;
    Screenshot shot;
};

TEST_F(CanvasPassTest, BlendsAddsAndGreysInOneDrawCall)
{
    list.AddSprite({}, wholeScreen, {red});
    list.AddSprite({}, {0, 0, 10, 10}, {green.WithAlpha(0.2f)});
    list.AddSprite({}, {10, 0, 10, 10}, {.color = green, .additive = true});
    list.AddSprite({}, {20, 0, 10, 10}, {.color = green, .grey = true});
    EXPECT_EQ(Draw().drawCalls, 1);
    // A fifth of green over red leaves 0.8 * 255 = 204 (cc) of red and adds 0.2 * 255 = 51 (33) of
    // green.
    EXPECT_EQ(At(5, 5), 0xcc3300);
    EXPECT_EQ(At(15, 5), 0xffff00);
    EXPECT_EQ(At(25, 5), 0xababab);
}

TEST_F(CanvasPassTest, ClipsATurnedShapeToTheRectangle)
{
    list.transform = Affine2::From({100, 100}, 30);
    list.clip = Rect{80, 60, 50, 70};
    list.AddSprite({}, {-90, -90, 180, 180}, {red});
    Draw();
    // The clip stays upright while the shape turns. Its farthest corner is about 45 from the
    // centre and the shape reaches at least 90 each way, so the clip is filled completely.
    EXPECT_EQ(Count({255, 0, 0, 255}), 50 * 70);
    EXPECT_EQ(At(80, 60), 0xff0000);
}

TEST_F(CanvasPassTest, FillsAShareOfATurnInEitherDirection)
{
    // Shares are measured from the top: 0.3 is 108 degrees clockwise, 0.25 is 90 degrees the other
    // way. Seen from the centre, (190, 90) lies at about 96 degrees and is red, while (190, 50)
    // lies at about 119 and stays black.
    list.AddRadial({}, wholeScreen, 0.3f, {red});
    list.AddRadial({}, wholeScreen, 0.25f, {green}, false);
    Draw();
    EXPECT_EQ(At(198, 198), 0xff0000);
    EXPECT_EQ(At(190, 90), 0xff0000);
    EXPECT_EQ(At(190, 50), 0);
    EXPECT_EQ(At(10, 90), 0);
    EXPECT_EQ(At(1, 198), 0x00ff00);
}

TEST_F(CanvasPassTest, ASlicedSpriteKeepsItsCornersAndStandsUpright)
{
    list.AddSliced(Sprite::Load("Quellbrook/Images/Theme/round_top"), wholeScreen);
    Draw();
    EXPECT_EQ(At(0, 0), 0xffffff);
    // Near the upper left corner the rounding leaves this pixel empty, while the one at (12, 187)
    // is already inside. The square corner at (0, 0) shows that the round side is on top.
    EXPECT_EQ(At(5, 194), 0);
    EXPECT_EQ(At(12, 187), 0xffffff);
}

TEST_F(CanvasPassTest, AFullAtlasCostsDrawCallsButNotThePicture)
{
    TextLayout layout;
    layout.Set("The quick brown fox jumps over a lazy dog", {.size = 32}, {side, side});
    list.AddText(layout, {}, {.color = red, .outlineColor = green, .outlineWidth = 3});
    EXPECT_EQ(Draw().drawCalls, 1);
    // Only pixels of the pure colour count; blended edge pixels match neither.
    const int letters = Count({255, 0, 0, 255}), outlines = Count({0, 255, 0, 255});
    EXPECT_GT(letters, 1000);
    EXPECT_GT(outlines, 1000);

    EXPECT_GT(Draw(128).drawCalls, 1);
    EXPECT_NEAR(Count({255, 0, 0, 255}), letters, 20);
    EXPECT_NEAR(Count({0, 255, 0, 255}), outlines, 20);
}

} // namespace
} // namespace qb
