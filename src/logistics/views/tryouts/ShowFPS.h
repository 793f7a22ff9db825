#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

// Shows the frame rate in the upper left corner. No scene of the game carries it.
class ShowFPS : public Component {
public:
    Color textColor{1, 0, 0, 1};
    float guiFontSize = 50;
    double f_UpdateInterval = 0.5;

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void Show();

    Ref<GameObject> canvas;
    double f_LastInterval = 0;
    int i_Frames = 0;
    double f_Fps = 0;
};

} // namespace qb
