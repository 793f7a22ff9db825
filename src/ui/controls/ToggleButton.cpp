/*
 * Keeps the switch's value and moves its picture to match. A tap flips the value through SetValue
 * and then tells the owner. Init and SetValue both store the value before they call Slide, which
 * reads it to place the knob and show or hide the off image.
 */
#include "ui/controls/ToggleButton.h"

#include "engine/tween/UiTweens.h"
#include "ui/kit/Buttons.h"

namespace qb {

void ToggleButton::OnCreate()
{
    GetObject().Get<Button>().onClick.Subscribe(*this, [this] { OnClickFun(); });
}

void ToggleButton::Init(bool on)
{
    _value = on;
    Slide(0);
}

void ToggleButton::SetValue(bool on)
{
    _value = on;
    Slide(0.3f);
}

void ToggleButton::OnClickFun()
{
    SetValue(!_value);
    if (OnValueChange)
        OnValueChange(_value);
}

void ToggleButton::Slide(float seconds)
{
    sliding.Clear();
    const float knobX = _value ? kit::switchTravel : -kit::switchTravel;
    const Tween slide =
        Sequence(sliding)
            .Append(tween::Fade(GetObject().Get<Image>("OffImage"), _value ? 0 : 1, seconds, Ease::OutExpo))
            .Join(tween::AnchorPosX(GetObject().Get<RectTransform>("BtnImage"), knobX, seconds, Ease::OutExpo));
    // Puts the knob in place before Init returns, with no tween left to play.
    if (seconds == 0)
        slide.Complete();
}

} // namespace qb
