/*
 * Runs a train's trip as coroutines: DoAction matches an action by its type to a drive, a load or
 * an unload. A drive ends when the follower's onEnd releases waitAction, and a load lengthens the
 * train, which moves the next tail stop further on. Pile copies go from the hand to spare on
 * unloading and back at a later load of the same line. Reset has to come before a new trip, as
 * unloading does not shorten the train.
 */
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
    // The length is read when the move begins, so loads earlier in the trip count. With one pile
    // the train is 3 + 2 = 5 long, and a tail stop at 20 sends the head to 25.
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
    // Cleared before the follower starts, so that the end of an earlier drive cannot release this
    // wait.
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
    // Held as a Ref because the line may be gone when the handling time is over, which is checked
    // again after the wait.
    const Ref<Generator> line = *GeneratorManager::Instance().GetGenerator(genId);
    co_await WaitSeconds(handlingSeconds);
    if (!line)
        co_return;
    LiftPile(*line);
    length += packageLength;
    line->SortedCount.Set(0);
}

void Raiser::LiftPile(Generator& line)
{
    if (const auto rested = std::ranges::find_if(spare, [&line](const Pile& pile) { return pile.genId == line.id; });
        rested != spare.end()) {
        // Copied out first, since the erase invalidates the iterator. If the copy has been
        // destroyed, its entry is dropped and a new one is requested below.
        const Ref<GameObject> copy = rested->copy;
        spare.erase(rested);
        if (copy && !copy->IsDestroyed()) {
            line.RefreshPileCopy.Emit(copy);
            // Without the line's view, nothing took it out from under the raiser, and no copy is made.
            if (copy->Parent() == &GetObject()) {
                copy->Destroy();
                return;
            }
            copy->SetParent(hand.Get(), Keep::World);
            carried.push_back({line.id, copy});
            return;
        }
    }
    const int piles = hand->ChildCount();
    line.ClonePileOut.Emit(hand);
    // A listener may add nothing. If the hand held 2 children before, the new copy is child 2.
    if (hand->ChildCount() > piles) {
        Instantiate(wagon, &hand->Child(piles));
        carried.push_back({line.id, hand->Child(piles)});
    }
}

Routine Raiser::Unload()
{
    co_await WaitSeconds(handlingSeconds);
    // Backwards, because moving a pile out of the hand shifts the ones after it.
    for (int index = hand->ChildCount() - 1; index >= 0; --index) {
        GameObject& pile = hand->Child(index);
        if (!pile.IsActiveSelf())
            continue;
        const auto lifted =
            std::ranges::find_if(carried, [&pile](const Pile& held) { return held.copy.Get() == &pile; });
        if (lifted == carried.end()) {
            pile.Destroy();
            continue;
        }
        pile.SetActive(false);
        pile.SetParent(&GetObject(), Keep::Local);
        spare.push_back(*lifted);
        carried.erase(lifted);
    }
}

} // namespace qb
