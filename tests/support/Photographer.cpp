/*
 * Aims the main camera and draws single frames into pictures, saving those that have a name.
 */
#include "support/Photographer.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace qb {

void Photographer::Aim(Vec3 point, float orthographicSize)
{
    Camera& camera = Camera::Main();
    GameObject& eye = camera.GetObject();
    camera.orthographicSize = orthographicSize;
    // Backs off from the point along the view until the old height is reached. At 10 above it with
    // Forward().y at -0.5, the factor is -20. A level view would divide by zero.
    eye.SetPosition(point + eye.Forward() * ((eye.Position().y - point.y) / eye.Forward().y));
}

Screenshot Photographer::Shoot(std::string_view name)
{
    const glm::ivec2 size = Engine::Get().screenSize.Get();
    stats = renderer.Draw(size.x, size.y);
    Screenshot shot = renderer.Capture();
    if (!name.empty()) {
        const std::filesystem::path folder = EngineOptions::FolderBesideProgram("shots");
        std::filesystem::create_directories(folder);
        shot.SavePng(folder / (std::string(name) + ".png"));
    }
    return shot;
}

} // namespace qb
