#pragma once

#include "engine/reactive/ReactiveMap.h"
#include "logistics/scene/SceneView.h"

namespace qb {

// Shows in the scene what the player has bought: the flag of the double income, the gold robots and the drone. The
// camera turns to one that has just been bought.
class DoubleIncomeView : public Component {
public:
    explicit DoubleIncomeView(Ref<SceneView> sceneView) : sceneView(sceneView) {}

    // Follows the decorations on display: each name, and whether the camera should move to it.
    void ObserveMapDisplay(const ReactiveMap<std::string, bool>& infos);
    // Decorations that other views show are ignored.
    void OnMapDisplay(const std::string& display, bool isShow, bool needMove);
    void OnMoveFocus(const GameObject& fromTarget);

private:
    void OnStart() override;
    GameObject* AnchorOf(std::string_view display) const;
    // One of the three that AnchorOf knows.
    Ref<GameObject>& DisplayOf(std::string_view display);

    Ref<SceneView> sceneView;
    // Each is made when it is first shown, and from then on only shown and hidden.
    Ref<GameObject> robotDisplay;
    Ref<GameObject> robot2Display;
    Ref<GameObject> droneDisplay;
};

} // namespace qb
