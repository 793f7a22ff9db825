/*
 * Plays an arrow's drop, squash and sway around a rest pose, which Rest must record before Show
 * can do anything.
 */
#include "logistics/scene/MapItemArrow.h"

#include "engine/tween/Tweens.h"

namespace qb {

void ArrowBounce::Rest(GameObject& model)
{
    fx_arrow = model;
    defaultPos = model.LocalPosition();
    defaultScale = model.LocalScale();
}

void ArrowBounce::Show(bool shown)
{
    // Both stop first, so that no old tween writes over the pose restored below.
    arrowSeq.Kill();
    arrowTw.Kill();
    if (!fx_arrow)
        return;
    fx_arrow->SetActive(shown);
    if (!shown)
        return;
    fx_arrow->SetLocalPosition(defaultPos);
    fx_arrow->SetLocalScale(defaultScale);
    // A rest scale of 1 gives (1.2, 0.6, 1.2). Starting at 0.4 and taking 0.3 seconds, the squash
    // ends together with the 0.7-second drop.
    const Vec3 squashed = defaultScale + Vec3(0.2f, -0.4f, 0.2f);
    arrowSeq = Sequence(*fx_arrow)
                   .Append(tween::LocalMoveY(fx_arrow, defaultPos.y - 2, 0.7f, Ease::InSine))
                   .Insert(0.4f, tween::Scale(fx_arrow, squashed, 0.3f, Ease::InOutQuad))
                   .Yoyo();
    arrowTw = tween::Rotate(fx_arrow, {0, 16, 0}, 3, Ease::InSine).Yoyo();
}

void MapItemArrow::OnStart()
{
    bounce.Rest(GetObject().At("fx_arrow"));
    ShowArrow(true);
}

} // namespace qb
