/*
 * Turns a line's amounts into a number of visible boxes. Both piles divide an amount by what one
 * box stands for and round up, and SetRatio limits the result to the boxes there are. The incoming
 * pile follows the waiting count; the outgoing one follows the packed count and also makes or
 * refreshes carried copies on request.
 */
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
    // Touches only the boxes between the old count and the new: from 2 to 5 it shows boxes 2, 3
    // and 4, and from 5 to 2 it hides them.
    for (int i = std::min(shown, wanted); i < std::max(shown, wanted); ++i)
        boxRoot->Child(i).SetActive(i < wanted);
    shown = wanted;
}

void GeneratorPile::ShowAmount(double amount, double perBox)
{
    const auto boxes = static_cast<float>(amount / perBox);
    // An amount of 21 at 10 a box gives 2.1, so 3 boxes show. Dividing by zero gives no finite
    // number and clears the pile.
    SetRatio(std::isfinite(boxes) ? Saturate(std::ceil(boxes)) : 0);
}

void GeneratorPileIn::Initialize(Generator& line)
{
    const auto setRoundCount = [this](double perCycle, int slots) {
        // A product of zero cannot serve as the divisor in ShowAmount, so the default takes its
        // place.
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
    line.RefreshPileCopy.Subscribe(*this, [this](Ref<GameObject> copy) { Refresh(*copy); });
    line.SortedCount.Subscribe(*this, [this, &line](int packed) { ShowAmount(packed, line.PorvellCount.Get()); });
}

void GeneratorPileOut::Refresh(GameObject& copy) const
{
    // Where Instantiate would place a new copy, before the raiser puts it in its hand.
    copy.SetParent(nullptr, Keep::Local);
    copy.SetLocalPosition(rootObject->Position());
    copy.SetLocalScale(rootObject->Scale());
    copy.SetLocalRotation(rootObject->Rotation());
    // The copy's boxes are found by sibling index, so boxRoot must be a direct child of
    // rootObject.
    GameObject& boxes = copy.Child(boxRoot->SiblingIndex());
    for (int i = 0; i < boxRoot->ChildCount(); ++i)
        boxes.Child(i).SetActive(boxRoot->Child(i).IsActiveSelf());
    copy.SetActive(rootObject->IsActiveSelf());
}

} // namespace qb
