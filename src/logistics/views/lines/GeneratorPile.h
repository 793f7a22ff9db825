#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

class Generator;
class Text;

// A stack of boxes beside a line, of which so many show.
class GeneratorPile : public Component {
public:
    void OnCreate() override;
    void SetRatio(int count);

    // Its children are the boxes, in the order in which they appear.
    Ref<GameObject> boxRoot;

protected:
    // Shows the boxes that this amount takes, and none when that is no finite number.
    void ShowAmount(double amount, double perBox);

private:
    int shown = 0;
};

// The parcels that wait to be sorted. A box stands for one round of the whole crew.
class GeneratorPileIn : public GeneratorPile {
public:
    void Initialize(Generator& line);

    Ref<Text> textCount;

private:
    static constexpr double defaultRoundCount = 10;

    void ShowWaiting(double waiting);

    double inRoundCount = defaultRoundCount;
};

// The packages that wait for a raiser, which carries off a copy of `rootObject`.
class GeneratorPileOut : public GeneratorPile {
public:
    void Initialize(Generator& line);

    Ref<GameObject> rootObject;

private:
    void Refresh(GameObject& copy) const;
};

} // namespace qb
