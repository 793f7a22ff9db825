/*
 * Builds a glowing patch and pulses it through the alpha of its material. The object starts
 * hidden; Show activates it and starts the tween, and Hide ends both.
 */
#include "logistics/scene/FocusPlane.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/tween/Tweens.h"

namespace qb {
namespace {

// White alone would hardly show on the hall's pale floor, so the patch has a golden rim.
void Patch(MeshBuilder& m, float width, float depth)
{
    constexpr float aboveMarkings = 0.12f;
    constexpr float rim = 0.5f;
    constexpr Color gold = Color::Hex(0xffb000);
    m.Quad({width, depth}, Color::White()).At(0, aboveMarkings, 0).Glowing();
    // The rim lies just outside the white: with a depth of 4 its centre is at 2.25, so it covers 2
    // to 2.5. The extra width fills the corners.
    m.Quad({width + 2 * rim, rim}, gold).At(0, aboveMarkings, (depth + rim) / 2).MirrorZ().Glowing();
    m.Quad({rim, depth}, gold).At((width + rim) / 2, aboveMarkings, 0).MirrorX().Glowing();
}

} // namespace

Node FocusPlane::Build(Vec2 size)
{
    return Model("FocusPlane", SharedMesh(Patch, size.x, size.y)).With<FocusPlane>().Hidden();
}

void FocusPlane::Show(float brightest)
{
    // Show may be called while a pulse runs; two tweens would fight over the alpha.
    focusTw.Kill();
    GetObject().SetActive(true);
    const auto setAlpha = [this](float alpha) {
        GetObject().Get<MeshRenderer>().material.color = Color::White().WithAlpha(alpha);
    };
    setAlpha(0);
    focusTw = tween::Value(*this, 0.f, brightest, 0.7f, setAlpha).WithEase(Ease::OutSine).Yoyo();
}

void FocusPlane::Hide()
{
    focusTw.Kill();
    GetObject().SetActive(false);
}

} // namespace qb
