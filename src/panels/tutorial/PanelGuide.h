#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

// What a tutorial lays over a panel: a shade with a hole for the one button that may be pressed, a hand, and a tip
// above the hole. They keep to their button while the panel rises or its list scrolls.
class PanelGuide final : public Component {
public:
    // `name` is the end of the template's path, such as "GenTutorial". It shows nothing yet.
    static PanelGuide& Create(std::string_view name, GameObject& panel);

    // Takes every touch, and ends the hold of the button that it pointed at.
    void Block();
    // The hand alone. If it is showing, it glides there.
    void PointAt(GameObject& button);
    // The hand, and a shade over everything else.
    void Spotlight(GameObject& button);

    void SetTip(std::string_view text) const;
    void ShowTip(float delay) const;
    void HideTip();

    void LateUpdate() override;

private:
    void ReleaseButton() const;

    Ref<GameObject> target;
    // How far the hand still is from the target.
    Vec3 handLag{0};
    // A tip that is fading stays behind.
    bool tipFollows = true;
};

} // namespace qb
