/*
 * Moves interface rectangles with tweens and with an animator, then draws particles in the scene
 * and on a canvas and reads pixels back. MakeColumn builds the canvas that the first two tests
 * share: a column in which Card lies after Top, so that a change to Top moves Card through the
 * layout. Animation has to come on top of that movement and not replace it.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/UiParticles.h"
#include "engine/render/Model.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Builders.h"
#include "support/EngineTest.h"
#include "support/Photographer.h"

namespace qb {
namespace {

using UiMotionTest = EngineTest;

// The first state holds Card 50 higher at half alpha; the second holds nothing, which shows what
// happens to values that an animation lets go of.
void Rise(AnimationGraph& graph)
{
    graph.State("rise", 1).Hold("Card", Channel::Y, 50).Hold("Card", Channel::Alpha, 0.5f);
    graph.State("rest", 1);
}

void Ground(MeshBuilder& mesh)
{
    mesh.Quad({200, 200}, 0x22304a);
}

GameObject& MakeColumn()
{
    using namespace ui;
    // The animator sits on the canvas and its tracks reach the rectangle through the name "Card".
    // The CanvasGroup is what the alpha track writes to.
    return Instantiate(ScreenCanvas("Canvas").With<Animator>(Rise).Children(
        Column(Plate("Top", {}).Height(100), Plate("Card", {}).Height(100).With<CanvasGroup>())));
}

TEST_F(UiMotionTest, TweensMoveFadeAndResizeARectangle)
{
    GameObject& card = MakeColumn().At("Card");
    RectTransform& rect = card.Get<RectTransform>();
    const Vec2 start = rect.AnchoredPosition();
    // Append begins a new step after the one before, and Join runs beside the last one appended,
    // so there are two steps of one second each.
    Sequence(card)
        .Append(tween::AnchorPosX(rect, 40, 1).Relative())
        .Join(tween::Fade(card.Get<CanvasGroup>(), 0, 1))
        .Join(tween::Tint(card.Get<Image>(), Color::Black(), 1))
        .Append(tween::Fade(card.Get<Image>(), 0.5f, 1))
        .Join(tween::Size(rect, {300, 200}, 1));
    RunSeconds(0.5);
    // Halfway through the first step the default easing has covered 1 - 0.5 * 0.5 = 0.75 of the
    // way: 30 of 40 units, and alpha is down from 1 to 0.25.
    EXPECT_NEAR(distance(rect.AnchoredPosition(), start + Vec2(30, 0)), 0, 1e-2);
    EXPECT_NEAR(card.Get<CanvasGroup>().alpha, 0.25, 1e-4);
    RunSeconds(1.5);
    // The tint has made the image black, and the fade after it changes the alpha alone.
    EXPECT_EQ(card.Get<Image>().color, Color::Black().WithAlpha(0.5f));
    EXPECT_EQ(rect.Size(), Vec2(300, 200));
}

TEST_F(UiMotionTest, AnAnimatedRectangleKeepsToItsLayout)
{
    GameObject& canvas = MakeColumn();
    Animator& animator = canvas.Get<Animator>();
    animator.ApplyPose();
    // Pushes Card along in the layout between two applications of the pose. The shift must still
    // be 50 afterwards: neither added up to 100 nor mixed with the layout's own movement.
    canvas.Get<RectTransform>("Top").SetHeight(300);
    RunFrames();
    animator.ApplyPose();
    EXPECT_EQ(canvas.Get<RectTransform>("Card").Shift(), Vec2(0, 50));
    EXPECT_EQ(canvas.Get<CanvasGroup>("Card").alpha, 0.5f);

    // A state without tracks for Card gives back the values from before the animation, no shift
    // and full alpha.
    animator.PlayFromStart("rest");
    animator.ApplyPose();
    EXPECT_EQ(canvas.Get<RectTransform>("Card").Shift(), Vec2(0));
    EXPECT_EQ(canvas.Get<CanvasGroup>("Card").alpha, 1);
}

TEST_F(UiMotionTest, SceneParticlesLieUnderTheCanvasAndItsOwnInTheirOrder)
{
    const ParticleEffect fountain{.sprite = "Quellbrook/Images/Theme/sparkle",
                                  .rate = 60,
                                  .playsOnEnable = true,
                                  .spread = 25,
                                  .speed = {14, 20},
                                  .gravity = 25,
                                  .size = {0.6f, 1.2f},
                                  .spin = {-200, 200},
                                  .colors = {Color::Hex(0xffc83d), Color::Hex(0xb06cff)}};
    // One particle with a life of 9, so it is still there when the picture is taken after 0.9
    // seconds.
    const auto square = [](std::uint32_t hex, float size) {
        return ParticleEffect{.burst = 1, .playsOnEnable = true, .life = 9, .size = size, .colors = {Color::Hex(hex)}};
    };
    Photographer photographer;
    photographer.Aim({0, 0, 0}, 10);
    Instantiate(Model("Ground", SharedMesh(Ground)));
    Instantiate(Node().With<ParticleSystem>(fountain));
    Instantiate(Node().With<ParticleSystem>(square(0xff0000, 2)));
    Instantiate(ui::ScreenCanvas("Canvas").Children(ui::Particles("Square", square(0x00ff00, 60)),
                                                    ui::Particles("Coins", {.sprite = "Quellbrook/Images/Icons/gold",
                                                                            .burst = 20,
                                                                            .playsOnEnable = true,
                                                                            .life = 2,
                                                                            .speed = {400, 1200},
                                                                            .drag = 4,
                                                                            .gravity = 300,
                                                                            .size = {50, 80}})
                                                        .Shift(0, -500)));
    RunSeconds(0.9);

    const Screenshot shot = photographer.Shoot("particles");
    // The canvas's green square covers the middle. Thirty pixels away it has ended, and the red
    // square of the scene shows, lying over the fountain that was made before it.
    EXPECT_THAT(shot.At(shot.width / 2, shot.height / 2), testing::ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(shot.At(shot.width / 2, shot.height / 2 + 30), testing::ElementsAre(255, 0, 0, 255));
}

} // namespace
} // namespace qb
