#include "logistics/views/raisers/Raiser.h"

#include "logistics/model/GeneratorManager.h"

#include <algorithm>

namespace qb {
namespace {

constexpr double handlingSeconds = 3;

bool HasOutput(int genId)
{
    const Generator* line = GeneratorManager::Instance().GetGenerator(genId);
    return line && line->SortedCount.Get() > 0;
}

} // namespace

void Raiser::OnCreate()
{
    follower->AdditionLength = -packageLength;
    follower->AdditionBegin = -headLength;
    follower->onEnd = [this] { waitAction.Action(); };
    follower->SetEnabled(false);
    Reset();
}

void Raiser::SetRoute(Path route, std::vector<int> linesOnRoute)
{
    path = std::move(route);
    lines = std::move(linesOnRoute);
    Quat heading;
    GetObject().SetPosition(path.GetPointAtDistance(0, heading));
    GetObject().SetRotation(heading);
}

bool Raiser::CheckGeneratorOutput() const
{
    return std::ranges::any_of(lines, HasOutput);
}

void Raiser::Reset()
{
    distance = 0;
    length = headLength;
}

Routine Raiser::DoAction(ActionBase& action)
{
    if (const auto* move = dynamic_cast<ActionMove*>(&action))
        co_await MoveTo(move->endDistance + (move->appendLength ? length : 0));
    else if (const auto* load = dynamic_cast<ActionLoad*>(&action))
        co_await Load(load->genId);
    else if (dynamic_cast<ActionUnload*>(&action))
        co_await Unload();
    else
        co_await NextFrame();
}

Routine Raiser::MoveTo(float end)
{
    waitAction.Reset();
    follower->Reset(path, distance, end);
    follower->Addition = hand;
    follower->SetEnabled(true);
    co_await waitAction.Wait();
    distance = end;
    follower->SetEnabled(false);
}

Routine Raiser::Load(int genId)
{
    if (!HasOutput(genId))
        co_return;
    const Ref<Generator> line = *GeneratorManager::Instance().GetGenerator(genId);
    co_await WaitSeconds(handlingSeconds);
    if (!line)
        co_return;
    const int piles = hand->ChildCount();
    line->ClonePileOut.Emit(hand);
    if (hand->ChildCount() > piles)
        Instantiate(wagon, &hand->Child(piles));
    length += packageLength;
    line->SortedCount.Set(0);
}

Routine Raiser::Unload()
{
    co_await WaitSeconds(handlingSeconds);
    for (int pile = hand->ChildCount() - 1; pile >= 0; --pile)
        if (hand->Child(pile).IsActiveSelf())
            hand->Child(pile).Destroy();
}

} // namespace qb
