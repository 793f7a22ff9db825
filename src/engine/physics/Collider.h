#pragma once

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace qb {

// A shape that rays can hit while it is running. Its layer and tag are those of its object; it is filed under the
// layer that its object has as it starts running.
class Collider : public Component {
public:
    // How far along the ray enters the shape; nothing if it misses, or starts inside.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    // False only when the ray cannot enter the shape within that distance: a quick test ahead of Intersect.
    virtual bool MayReach(const Ray& /*ray*/, float /*maxDistance*/) const { return true; }

    void OnEnable() override;
    void OnDisable() override;
    // Files a running collider under the layer that its object has taken since it started.
    void FollowLayer();

private:
    int filedLayer = 0;
};

// A box in its object's own space, which moves, turns and scales with it.
class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = Vec3(0)) : size(size), centre(centre) {}

    std::optional<float> Intersect(const Ray& ray) const override;
    // Against a sphere about the box.
    bool MayReach(const Ray& ray, float maxDistance) const override;

    Vec3 size;
    Vec3 centre;

private:
    // The sphere in the world, as the object last stood.
    struct Bounds {
        std::uint64_t placement = 0;
        Vec3 size{0};
        Vec3 centre{0};
        Vec3 middle{0};
        float reachSquared = 0;
        float reach = 0;
    };
    mutable Bounds bounds;
};

// Everything below its object's height, without end on any side.
class GroundCollider : public Copyable<GroundCollider, Collider> {
public:
    std::optional<float> Intersect(const Ray& ray) const override;
};

} // namespace qb
