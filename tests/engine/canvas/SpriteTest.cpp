/*
 * Checks how sprites are found by path, what size and border they report, and that each drawing in
 * the asset folder loads and leaves a mark when rasterised.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/SpriteSource.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, KnowsItsSizeAndBorderAndFallsBackOnTheMainScene)
{
    // The Event7 path gives a sprite equal to the one under the plain Images path.
    const Sprite sprite = Sprite::Load("Quellbrook/Event7/Images/Theme/round_top");
    EXPECT_EQ(sprite, Sprite::Load("Quellbrook/Images/Theme/round_top"));
    EXPECT_EQ(sprite.Size(), Vec2(72, 40));
    EXPECT_EQ(sprite.Border().top, 32);
    EXPECT_EQ(sprite.Border().bottom, 0);
}

TEST_F(SpriteTest, AMissingOneIsReportedAndNoPathLeadsOutOfTheFolder)
{
    EXPECT_FALSE(Sprite::Load("Quellbrook/Images/nothing"));
    ExpectError("Quellbrook/Images/nothing");
    // This path leaves the sprite folder and comes back in by its name, and is refused all the
    // same.
    EXPECT_FALSE(Sprite::Exists("../sprites/Quellbrook/Images/Icons/gem"));
}

TEST_F(SpriteTest, EveryDrawingInTheAssetsShowsSomething)
{
    const std::filesystem::path root = options.assetFolder / "sprites";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const Sprite sprite = Sprite::Load(entry.path().lexically_relative(root).replace_extension().string());
        ASSERT_TRUE(sprite);
        // The scale makes each drawing 24 pixels wide: one of width 72 is drawn at a third.
        const Bitmap bitmap = sprite.Source()->Rasterise(24 / sprite.Size().x);
        EXPECT_GT(std::ranges::max(bitmap.bytes), 0) << entry.path();
    }
}

} // namespace
} // namespace qb
