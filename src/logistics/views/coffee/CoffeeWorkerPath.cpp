/*
 * Keeps the points, distances and rotations of a marker path together with the id of the generator
 * that it depends on.
 */
#include "logistics/views/coffee/CoffeeWorkerPath.h"

#include "logistics/model/GeneratorManager.h"
#include "logistics/views/paths/Path.h"

namespace qb {

CoffeeWorkerPathInfo::CoffeeWorkerPathInfo(const GameObject& markers, int generatorId) : generatorId(generatorId)
{
    const Path path = Path::FromMarkers(markers);
    points = path.Points();
    distanceList = path.Distances();
    rotationList = path.Rotations();
}

bool CoffeeWorkerPathInfo::IsPathAvailable() const
{
    // An id of -1 is never available; an id of 3 needs a highest generator id of at least 3.
    return generatorId != -1 && GeneratorManager::Instance().GetMaxGeneratorId() >= generatorId;
}

} // namespace qb
