#pragma once

#include "core/data/SceneType.h"
#include "engine/core/Global.h"

#include <string>

namespace qb {

// Says which centre is being played, and so which set of art belongs to it.
class SceneManager : public Singleton<SceneManager> {
public:
    bool IsEventScene() const { return currentScene == SceneType::EventScene; }
    // The scene's name in analytics: "MainScene", or "EventScene_" and the round.
    std::string SceneName() const;

    SceneType currentScene = SceneType::MainScene;
    // What follows "Quellbrook" in the paths of the scene's own art: nothing in the main scene, else such as "/Event1".
    std::string resourceId;

private:
    friend Singleton;
    SceneManager() = default;
};

} // namespace qb
