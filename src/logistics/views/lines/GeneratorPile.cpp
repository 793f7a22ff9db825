#include "logistics/views/lines/GeneratorPile.h"

#include "core/foundation/BigString.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "logistics/model/Generator.h"

#include <algorithm>
#include <cmath>

namespace qb {

void GeneratorPile::OnCreate()
{
    for (GameObject* box : boxRoot->Children())
        box->SetActive(false);
}

void GeneratorPile::SetRatio(int count)
{
    const int wanted = std::clamp(count, 0, boxRoot->ChildCount());
    for (int i = std::min(shown, wanted); i < std::max(shown, wanted); ++i)
        boxRoot->Child(i).SetActive(i < wanted);
    shown = wanted;
}

void GeneratorPile::ShowAmount(double amount, double perBox)
{
    const auto boxes = static_cast<float>(amount / perBox);
    SetRatio(std::isfinite(boxes) ? Saturate(std::ceil(boxes)) : 0);
}

void GeneratorPileIn::Initialize(Generator& line)
{
    const auto setRoundCount = [this](double perCycle, int slots) {
        inRoundCount = perCycle * slots > 0 ? perCycle * slots : defaultRoundCount;
    };
    CombineLatest(*this, setRoundCount, line.CountLevelCount, line.PorvellCount);
    line.ToBeSortedCount.Subscribe(*this, [this](double waiting) { ShowWaiting(waiting); });
}

void GeneratorPileIn::ShowWaiting(double waiting)
{
    if (waiting > 0)
        textCount->GetObject().SetActive(true);
    textCount->SetText(BigString::ToString(std::floor(waiting)));
    ShowAmount(waiting, inRoundCount);
}

void GeneratorPileOut::Initialize(Generator& line)
{
    line.ClonePileOut.Subscribe(*this, [this](Ref<GameObject> hand) { Instantiate(*rootObject, &*hand, Keep::World); });
    line.SortedCount.Subscribe(*this, [this, &line](int packed) { ShowAmount(packed, line.PorvellCount.Get()); });
}

} // namespace qb
