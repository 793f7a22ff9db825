/*
 * Composes the reward effects and toasts from widgets and particle settings, and registers them as
 * prefabs. Boom is a flash that Fountain builds on for the burst at a source, while Cloud and
 * Prize make the things that fly to the HUD. The static registrations at the end tie each builder
 * to a path. FlyingAnimator loads the effects by name, so a name changed here must change in its
 * table of flights too.
 */
#include "engine/particles/UiParticles.h"
#include "engine/scene/Prefab.h"
#include "ui/feedback/NumParticleBase.h"
#include "ui/kit/Kit.h"
#include "ui/skins/SceneSkins.h"

namespace qb {
namespace {

using namespace kit;

// A cloud flies at half its size at most, so all in it is drawn twice as large.
constexpr float cloudStartScale = 0.3f;

// A single burst, with a duration of 0 and no rate. Sizes range from half the given size to the
// whole, so Sparkles(10, 70) throws out ten sparks of 35 to 70.
ParticleEffect Sparkles(int count, float size)
{
    return {.sprite = ShapePath("sparkle"),
            .burst = count,
            .duration = 0,
            .life = {0.35f, 0.6f},
            .radius = 20,
            .speed = {300, 750},
            .drag = 4,
            .size = {size / 2, size},
            .endScale = 0.2f,
            .spin = {-180, 180},
            .colors = {palette::white, palette::gold}};
}

Widget Boom()
{
    // One ring that grows to 3.5 times its size, from 70 to 245, within 0.35 seconds.
    const ParticleEffect ring{.sprite = ShapePath("ring"),
                              .burst = 1,
                              .duration = 0,
                              .life = 0.35f,
                              .size = 70,
                              .endScale = 3.5f,
                              .fadeOut = 0.8f};
    return Widget().Size(1).Children(Particles("Ring", ring), Particles("Sparkles", Sparkles(10, 70)));
}

// Coins or gems that leap up from the source and fall.
Widget Fountain(std::string sprite)
{
    // A piece thrown straight up at 1000 against a gravity of 2400 peaks after about 0.42 seconds,
    // some 208 up. The shortest life of 0.55 seconds therefore still shows part of the fall.
    const ParticleEffect pieces{.sprite = std::move(sprite),
                                .burst = 12,
                                .duration = 0,
                                .life = {0.55f, 0.85f},
                                .radius = 30,
                                .spread = 65,
                                .speed = {550, 1000},
                                .gravity = 2400,
                                .size = {50, 80},
                                .spin = {-240, 240}};
    return Boom().Children(Particles("Pieces", pieces));
}

Widget Cloud(std::string sprite)
{
    // Six pieces at once, then 24 a second. The two seconds outlast a flight at the default speed,
    // which takes 0.8, so the cloud is still giving off pieces when it lands.
    const ParticleEffect pieces{.sprite = std::move(sprite),
                                .burst = 6,
                                .rate = 24,
                                .duration = 2,
                                .life = {0.7f, 1.f},
                                .radius = 110,
                                .speed = {200, 520},
                                .drag = 3,
                                .size = {150, 200},
                                .spin = {-60, 60},
                                .fadeOut = 0.15f};
    return Widget().Size(1).Scaled(cloudStartScale).Children(Particles("Pieces", pieces));
}

Widget Prize(std::string_view icon)
{
    // Turns the one-off burst of Sparkles into a stream that trails the icon: six sparks at once,
    // then 24 a second from a wider circle.
    ParticleEffect glitter = Sparkles(6, 150);
    glitter.rate = 24;
    glitter.duration = 2;
    glitter.radius = 140;
    return Widget()
        .Size(1)
        .Scaled(cloudStartScale)
        .Children(Glow("Glow", 720, palette::gold), Particles("Sparkles", glitter), Icon("Icon", icon, 400));
}

void AddEffect(const char* name, Prefab::Builder builder)
{
    PrefabRegistration::Add(std::string("Quellbrook/Prefabs/Effects/") + name, std::move(builder));
}

const PrefabRegistration effects([] {
    AddEffect("fx_UIboom_addRes", Boom);
    // SceneSprite is called inside the builder, so the picture is chosen when the prefab is built
    // and not when it is registered.
    AddEffect("fx_UImoney", [] { return Fountain(SceneSprite(AutomaticTarget::Money)); });
    AddEffect("UI_AddMoney", [] { return Cloud(SceneSprite(AutomaticTarget::Money)); });
    AddEffect("fx_UIdiamond_few", [] { return Fountain(IconPath("gem")); });
    // The one cloud whose density follows the amount. NumParticleBase replaces the rate of 24 with
    // ten per power of ten: 1000 gems give 30 a second, and 10 or fewer give 10.
    AddEffect("UI_AddDiamond_few", [] { return Cloud(IconPath("gem")).With<NumParticleBase>(); });
    AddEffect("UI_AddBox1", [] { return Prize("box_grey"); });
    AddEffect("UI_AddBox2", [] { return Prize("box_gold"); });
    AddEffect("UI_AddCard", [] { return Prize("cards"); });
});

// The text starts empty, and GameToast::Show fills it in for each message.
const PrefabRegistration toast("Quellbrook/Prefabs/UI/ToastItem", [] { return Toast("").At(Anchor::Center); });
const PrefabRegistration hint("Quellbrook/Prefabs/UI/PanelToastTip",
                              [] { return Toast("").Width(640).At(Anchor::Center); });

} // namespace
} // namespace qb
