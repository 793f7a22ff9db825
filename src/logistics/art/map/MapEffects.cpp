// What comes and goes on the map: the vans' bars, the earning tips, the free coins and the opening of a dock.
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Builders.h"
#include "engine/ui/Slider.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/scene/MapItemView.h"
#include "logistics/scene/ProgressBar.h"

namespace qb::art {
namespace {

// The colours that the tip, the coins and the bursts share; a change here reaches several prefabs
// at once.
constexpr Color ink = Color::Hex(0x22304a);
constexpr Color gold = Color::Hex(0xffc83d);
constexpr Color green = Color::Hex(0x00c661);
constexpr const char* coinSprite = "Quellbrook/Images/Icons/gold";
constexpr const char* sparkleSprite = "Quellbrook/Images/Theme/sparkle";
constexpr const char* roundSprite = "Quellbrook/Images/Theme/round";

Node BuildProgressBar()
{
    using namespace ui;
    // The fill keeps 4 clear all round, so a bar of 116 by 26 leaves it 108 by 18. The icon, at
    // 44, is larger than the bar is high and stands out over its edge.
    Widget bar = Stack(Bar("Slider", Plate("Fill", roundSprite, green, 0.25f))
                           .Background(roundSprite, ink, 0.38f)
                           .Padding(4, 4)
                           .Children(Picture("Icon", "Quellbrook/Images/Icons/parcel").Size(44).On(Anchor::Left, -12)))
                     .Size(116, 26);
    // Found by the name given to Bar above, so the two strings must change together. It has to be
    // fetched before the next line moves the widget away.
    Slider& slider = bar->Get<Slider>("Slider");
    return std::move(bar).With<ProgressBar>(slider);
}

Node BuildEarningTip()
{
    using namespace ui;
    return Row(Picture("Icon", coinSprite).Size(46), Label("Text", 42).Outline(ink, 4, 2)).Gap(6).Group();
}

// It stands on its rim, about the origin.
void Coin(MeshBuilder& m, float radius)
{
    // The three parts share one centre and grow thicker towards the middle, so that their faces do
    // not lie in the same plane and flicker. At a radius of 0.95 they are about 0.23, 0.29 and
    // 0.36 thick.
    m.Cylinder(radius, radius * 0.24f, 0xffa412, 12).Centred().Pitch(90).Glowing(0.4f);
    m.Cylinder(radius * 0.76f, radius * 0.3f, 0xffd84d, 12).Centred().Pitch(90).Glowing(0.6f);
    m.Box({radius * 0.6f, radius * 0.6f, radius * 0.38f}, 0xfff3c2).Centred().Glowing(0.7f);
}

void CoinBag(MeshBuilder& m)
{
    // Pairs of radius and height from the ground up: the belly is widest with 2.25 at 1.6, the
    // neck narrowest with 1.05 at 3.3, and the mouth opens again to 1.6.
    m.Lathe({{1.3f, 0}, {2.1f, 0.6f}, {2.25f, 1.6f}, {1.7f, 2.7f}, {1.05f, 3.3f}, {1.6f, 4}}, 0xc9853f, 12)
        .Gradient(0xf0bd7e);
    m.Torus(1.12f, 0.22f, 0xef6156).At(0, 3.1f, 0);
    m.Dome(1.35f, gold).Scale({1, 0.5f, 1}).At(0, 4, 0).Glowing(0.5f);
    m.Add(Coin, 0.62f).Pitch(-25).At(0, 4.6f, -0.55f).Around(3);
    m.Add(Coin, 0.95f).Pitch(14).At(0, 1.65f, -2.2f).MirrorZ();
}

void SpiltCoins(MeshBuilder& m)
{
    m.Disc(4.2f, 0xfff3c2, 20).At(0, 0.1f, 0).Glass(0.45f).Glowing();
    // Here y is the number of coins in a stack, not a height. {2.9, 3, -1} becomes three coins at
    // 0.1, 0.36 and 0.62, the middle one in the other colour and pushed 0.08 along x. The
    // outermost stack reaches about 4.04 from the centre, still within the disc of 4.2.
    const Vec3 stacks[] = {{2.9f, 3, -1}, {1.9f, 1, -2.7f}, {-2.9f, 4, 0.9f}, {-3, 2, -0.7f}, {-1.2f, 1, -3.2f}};
    for (const Vec3& stack : stacks)
        for (int level = 0; level < stack.y; ++level)
            m.Cylinder(0.62f, 0.26f, level % 2 ? Color::Hex(0xffb01f) : gold, 8)
                .At(stack.x + 0.08f * (level % 2), 0.1f + 0.26f * level, stack.z)
                .Glowing(0.3f);
}

Node BuildBonusCoins()
{
    // This one does not play on enable, so something has to start it. A coin thrown straight up at
    // 14 against a gravity of 42 is back at its start after 0.67 seconds, just before the shortest
    // life ends.
    const ParticleEffect burst{.sprite = coinSprite,
                               .burst = 18,
                               .life = {0.7f, 0.95f},
                               .radius = 1,
                               .spread = 45,
                               .speed = {14, 24},
                               .gravity = 42,
                               .size = {1.3f, 2}};
    const ParticleEffect glitter{.sprite = sparkleSprite,
                                 .rate = 5,
                                 .loops = true,
                                 .playsOnEnable = true,
                                 .life = 0.9f,
                                 .radius = 3,
                                 .spread = 10,
                                 .speed = 1.5f,
                                 .size = {0.9f, 1.7f},
                                 .colors = {Color::White(), gold.Lighter(0.5f)},
                                 .fadeIn = 0.3f};
    // The spilt coins and the glitter are beside Root, not below it, so turning or moving the bag
    // leaves them in place. The tap area and the burst go with the bag.
    return Node()
        .At(floorPlan::freeCoins)
        .Children(Model("Coins", SharedMesh(SpiltCoins)), Node("Glitter").At({0, 3, 0}).With<ParticleSystem>(glitter),
                  Model("Root", SharedMesh(CoinBag))
                      .Turned(floorPlan::cameraYaw)
                      .Children(TapArea({7, 6, 7}), Node("Burst").At({0, 2, 0}).With<ParticleSystem>(burst)));
}

Node BuildGateEffect()
{
    // Drag slows the dust, while gravity pulls down the stars below. Both bursts play on enable
    // and do not loop, so showing the object is enough to set them off once.
    const ParticleEffect dust{.sprite = "Quellbrook/Images/Theme/circle",
                              .burst = 14,
                              .playsOnEnable = true,
                              .life = {0.5f, 0.8f},
                              .radius = 2,
                              .spread = 85,
                              .speed = {5, 9},
                              .drag = 4,
                              .size = {1.6f, 2.8f},
                              .endScale = 1.5f,
                              .fadeOut = 0.7f};
    const ParticleEffect stars{.sprite = sparkleSprite,
                               .burst = 16,
                               .playsOnEnable = true,
                               .life = {0.6f, 0.9f},
                               .radius = 1.5f,
                               .spread = 55,
                               .speed = {10, 18},
                               .gravity = 24,
                               .size = {1.2f, 2.2f},
                               .spin = {-200, 200},
                               .colors = {gold, green.Lighter(0.3f), Color::White()}};
    return Node().Children(Node("Dust").At(axis::up).With<ParticleSystem>(dust),
                           Node("Stars").At(axis::up).With<ParticleSystem>(stars));
}

// Constructing these objects is what registers the prefabs. The builders are passed as functions
// and not called here, and the path ties a prefab to its builder.
const PrefabRegistration progressBar("Quellbrook/Prefabs/UI/ProgressUI", BuildProgressBar);
const PrefabRegistration earningTip("Quellbrook/Prefabs/FlyGold", BuildEarningTip);
const PrefabRegistration bonusCoins("Quellbrook/Prefabs/BonusCoinsItem", BuildBonusCoins);
const PrefabRegistration gateEffect("Quellbrook/Prefabs/Effects/fx_GateActive", BuildGateEffect);

} // namespace
} // namespace qb::art
