/*
 * Builds the raisers with their fixed lists of actions, and the visitors, then lets a timer offer
 * the raisers a start in turn. The sections of a route are joined into one path, and the stops are
 * distances along it. CheckNextRaiser keeps the turn and the pause between starts, so the raisers
 * know nothing of each other.
 */
#include "logistics/views/raisers/RaiserManager.h"

#include "economy/TaskManager.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/views/coffee/Behaviors.h"
#include "logistics/views/coffee/CoffeeWorker.h"
#include "logistics/views/raisers/Raiser.h"
#include "logistics/views/raisers/RaiserPath.h"

namespace qb {
namespace {

constexpr double checkSeconds = 5;
constexpr int checksSkippedAfterStart = 3;
constexpr int visitorCount = 3;
constexpr float secondsBetweenVisitors = 3;

std::vector<int> LinesOfRoute(int route)
{
    std::vector<int> lines;
    for (int line = route + 1; line <= floorPlan::maxLines; line += floorPlan::rowCount)
        lines.push_back(line);
    return lines;
}

// A load at the end of every section but the last, where the train unloads.
ActionBot::ActionList Trip(const Path& route, const std::vector<Path>& sections, const std::vector<int>& lines)
{
    ActionBot::ActionList actions;
    int points = 0;
    for (std::size_t section = 0; section + 1 < sections.size(); ++section) {
        points += static_cast<int>(sections[section].Points().size());
        // The last point of this section, counted along the joined path. Sections of 4 and 3
        // points end at points 3 and 6.
        actions.push_back(std::make_shared<Raiser::ActionMove>(route.GetDistanceOfPoint(points - 1), true));
        actions.push_back(std::make_shared<Raiser::ActionLoad>(lines.at(section)));
    }
    actions.push_back(std::make_shared<Raiser::ActionMove>(route.Length(), false));
    actions.push_back(std::make_shared<Raiser::ActionUnload>());
    return actions;
}

} // namespace

void RaiserManager::InitView()
{
    pathManager = GetObject().Get<RaiserPath>();
    for (int route = 0; route < floorPlan::rowCount; ++route)
        CreateRaiser(route);
    // The raisers must exist by now, because the check indexes the list and divides by its size.
    CheckNextRaiser();
    Timer::Every(*this, checkSeconds, [this] { CheckNextRaiser(); });
    for (int index = 0; index < visitorCount; ++index)
        CreateVisitor(index);
}

void RaiserManager::CreateVisitor(int index)
{
    const Ref<BehaviorController> controller = pathManager->GetCoffeeWorkerBehavior(index);
    if (!controller)
        return;
    auto& visitor = Instantiate(Prefab::Load("Quellbrook/Prefabs/CoffeeWorker"), &GetObject()).Get<CoffeeWorker>();
    visitor.GetObject().SetPosition(controller->bornPoint->Position());
    visitor.behaviorController = controller;
    visitor.Init();
    // The visitors' first waits are 0, 3 and 6 seconds, so they do not all set out together.
    visitor.SetFristWaitTime(secondsBetweenVisitors * static_cast<float>(index));
    coffeeWorkers.emplace_back(visitor);
}

// The list has only visitors whose controller was found; if there are none, this does nothing.
void RaiserManager::ActiveCoffeeWorker() const
{
    for (const Ref<CoffeeWorker>& visitor : coffeeWorkers)
        visitor->Active();
}

void RaiserManager::ResetCoffeeWorker() const
{
    for (const Ref<CoffeeWorker>& visitor : coffeeWorkers)
        visitor->Reset();
}

void RaiserManager::DeActiveCoffeeWorker() const
{
    for (const Ref<CoffeeWorker>& visitor : coffeeWorkers)
        visitor->DeActive();
}

void RaiserManager::CreateRaiser(int route)
{
    const std::vector<Path> sections = pathManager->GetRaiserPath(route);
    const std::vector<int> lines = LinesOfRoute(route);
    Path path;
    path.Append(sections);

    Raiser& raiser = Instantiate(raiserPrefab, &GetObject()).Get<Raiser>();
    // The trip takes its distances from the path, so it has to be built before the path is moved
    // into the raiser below.
    raiser.SetActions(Trip(path, sections, lines),
                      [](ActionBot&) { TaskManager::Instance().HandleTask("DeliveredTransport", 1); });
    raiser.SetRoute(std::move(path), lines);
    raisers.emplace_back(raiser);
}

void RaiserManager::CheckNextRaiser()
{
    Raiser& raiser = *raisers[nextRaiser];
    // The turn passes on at every check, even a skipped one or one that finds nothing to collect,
    // so an idle row does not hold up the others.
    nextRaiser = (nextRaiser + 1) % raisers.size();
    if (checksToSkip > 0) {
        --checksToSkip;
    } else if (raiser.IsStop() && raiser.CheckGeneratorOutput()) {
        raiser.Reset();
        raiser.RunActions();
        // The next three checks only count down. After a start at 0 seconds, those at 5, 10 and 15
        // are skipped, and another raiser can leave at 20 at the earliest.
        checksToSkip = checksSkippedAfterStart;
    }
}

} // namespace qb
