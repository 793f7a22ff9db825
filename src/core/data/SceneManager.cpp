/*
 * Names the current scene for analytics, taking the event's round from DataManager.
 */
#include "core/data/SceneManager.h"

#include "core/data/DataManager.h"

namespace qb {

std::string SceneManager::SceneName() const
{
    return IsEventScene() ? "EventScene_" + std::to_string(DataManager::Instance().GetEventSceneId()) : "MainScene";
}

} // namespace qb
