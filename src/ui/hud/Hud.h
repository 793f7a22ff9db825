#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace qb {

// The top of the screen: the gold and gem counters, which always show, and below them the buttons of the building,
// statistics, prestige and quest panels. A button glows while there is something to buy behind it.
class Hud final : public Component {
private:
    void OnStart() override;

    void InitCounters();
    void InitButtons();
    void InitPrestigeAndTask();
    void OnGemClick();
    void FollowTutorial();
    void ShowGuide(std::string_view guide, std::string_view button);
    void HideGuide();
    void ShowButtons(bool shown);

    Ref<GameObject> ButtonsCvsObj;
    Ref<GameObject> TutorialMask;
    float DefaultButtonsPositionY = 0;
    Tween BuildTw;
    Tween PrestigeTw;
    Tween btnSequence;
};

} // namespace qb
