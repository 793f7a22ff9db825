/*
 * Creates a van with its way in and its way out, and starts it at once. A timer then looks at the
 * first van in the list every five seconds and repeats the whole trip once it has stopped. The
 * loadingRaiserVan flag is shared with the van, which clears it when loading is done.
 */
#include "logistics/views/raisers/RaiserVanManager.h"

#include "engine/reactive/Timer.h"
#include "logistics/views/raisers/RaiserPath.h"
#include "logistics/views/raisers/VanRaiser.h"

namespace qb {
namespace {

constexpr double checkSeconds = 5;

} // namespace

void RaiserVanManager::OnStart()
{
    pathManager = GetObject().Get<RaiserPath>();
    TryCreateRaiserVan();
    Timer::Every(*this, checkSeconds, [this] {
        if (!vanRaisers.empty() && vanRaisers.front()->IsStop())
            vanRaisers.front()->Run();
    });
}

void RaiserVanManager::TryCreateRaiserVan()
{
    const Path wayIn = pathManager->GetRaiserVanEnterPath(0);

    VanRaiser& van = Instantiate(raiserVanPrefabs.at(0), &GetObject()).Get<VanRaiser>();
    vanRaisers.emplace_back(van);
    // The van needs its manager before it runs, because Load writes to the manager's flag.
    van.Initialize(*this, 0);
    van.EnterActions = {std::make_shared<VanRaiser::ActionStart>(wayIn.GetHeadPosition()),
                        std::make_shared<VanRaiser::ActionMove>(wayIn, false)};
    van.LeaveActions = {std::make_shared<VanRaiser::ActionLoad>(),
                        std::make_shared<VanRaiser::ActionMove>(pathManager->GetRaiserVanLeavePath(0), true),
                        std::make_shared<VanRaiser::ActionEnd>()};
    van.Run();
}

void RaiserVanManager::TryLoadRaiserVan()
{
    if (loadingRaiserVan || vanRaisers.empty() || !vanRaisers.front()->WaitLoad())
        return;
    VanRaiser& van = *vanRaisers.front();
    // Once out of the list, the van is no longer restarted by the timer.
    vanRaisers.erase(vanRaisers.begin());
    van.RunLeave();
}

} // namespace qb
