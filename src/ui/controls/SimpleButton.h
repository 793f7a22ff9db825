#pragma once

#include "engine/ui/Button.h"

namespace qb {

// The game's usual button: it clicks, shrinks under the finger and sparkles. With SetLongDown, holding it repeats its
// click ever faster, and a player who taps it quickly instead is told so.
class SimpleButton final : public Copyable<SimpleButton, Button> {
public:
    // Silent.
    bool Dumb = false;

    void SetLongDown(bool repeats) { longDownFlag = repeats; }
    bool IsPressing() const { return IsPressed(); }
    // Ends the repeating until the next press.
    void ResetStatus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { ResetStatus(); }
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { EndHint(); }

private:
    void Repeat();
    void CountQuickClick();
    void ScaleTo(float scale);
    void PlayClick() const;
    void Flash() const;
    // The hint about holding goes with its button, which a closing panel takes away.
    void EndHint();

    bool longDownFlag = false;
    // The real time from which this press repeats.
    std::optional<double> triggerTs;
    // Climbs to the next repeat, by each frame's time and a growing extra.
    float longDownTime = 0.13f;
    float longDownAcc = 0;
    // The click that ends a hold is not one more purchase.
    bool isLongDown = false;

    std::optional<double> tipTs;
    int tipAcc = 0;
    bool tipFlag = false;
    bool showTipFlag = true;
    Ref<GameObject> hint;

    Scope scaling;
};

} // namespace qb
