/*
 * Builds the screen's canvas and registers it as a prefab. The popup layer lies between two halves
 * of the HUD, so some of the HUD stays above an open panel, while flying pieces, toasts and the
 * tutorial mask lie above both.
 */
#include "engine/particles/UiParticles.h"
#include "engine/scene/Prefab.h"
#include "ui/controls/UpgradeButtonFX.h"
#include "ui/feedback/FlyingAnimator.h"
#include "ui/feedback/GameToast.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/MainUI.h"
#include "ui/kit/Kit.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

using namespace kit;

Widget LoadingSpinner()
{
    constexpr float secondsPerTurn = 3;
    return Widget("Loading")
        .Fill()
        .Background(palette::ink.WithAlpha(0.15f))
        .Children(Rounded(Stack(Spinner("Spinner").With<Spin>(secondsPerTurn)), palette::glass, 48).Size(240));
}

Widget UpgradeFlash()
{
    const ParticleEffect sparks{.sprite = ShapePath("sparkle"),
                                .burst = 9,
                                .duration = 0,
                                .life = {0.3f, 0.5f},
                                .radius = 50,
                                .speed = {450, 800},
                                .drag = 5,
                                .size = {40, 72},
                                .endScale = 0.3f,
                                .spin = {-200, 200},
                                .colors = {palette::white, palette::gold}};
    // The object itself is a single point of size 1, and the sparks spread out around it.
    return Widget("UpgradeButtonFX").Size(1).Children(Particles("Particle", sparks).With<UpgradeButtonFX>());
}

// The parts start hidden under the object that carries PopupManager. The overlay and the focus
// mask are clickable, so while shown they take the taps meant for what lies beneath.
Widget Popups()
{
    return Widget("Popups")
        .Fill()
        .Children(Widget("Overlay").Fill().Background(Color::Black()).Clickable().Hidden(),
                  FocusShade("FocusMask").Clickable().Hidden(), LoadingSpinner().Hidden(), UpgradeFlash().Hidden())
        .With<PopupManager>();
}

// The layers of the screen, from the bottom up.
Node BuildCanvas()
{
    // Flying and Toasts cover the whole screen above the panels; they are untouchable so that taps
    // still reach the buttons below.
    return ScreenCanvas("Canvas").With<MainUI>().With<MainLights>().Children(
        BuildHudBelowPanels(), Popups(), BuildHudAbovePanels(),
        Widget("Flying").Fill().Untouchable().With<FlyingAnimator>(),
        Widget("Toasts").Fill().Untouchable().With<GameToast>(),
        Widget("TutorialMask").Fill().Background(Color::Black().WithAlpha(0)).Hidden());
}

// Registered during static initialisation with the builder function itself, not with a finished
// canvas.
const PrefabRegistration canvas("Quellbrook/Prefabs/UI/Canvas", BuildCanvas);

} // namespace
} // namespace qb
