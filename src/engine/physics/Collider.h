#pragma once

#include "engine/physics/Ray.h"
#include "engine/scene/GameObject.h"

namespace qb {

// A shape that rays can hit while it is running. Its layer and tag are those of its object; it is filed under the
// layer that its object has as it starts running.
class Collider : public Component {
public:
    // How far along the ray enters the shape; nothing if it misses, or starts inside.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

    // False only when Intersect would find no hit within the reach: a quick test ahead of it. Anything not finite,
    // on either side, lets the ray through to Intersect.
    [[gnu::always_inline]] bool MayReach(const RayReach& reach) const
    {
        const Bounds& box = Bound();
        if (box.empty)
            return false;
        if (!reach.bounded)
            return true;
        const Vec3 gap = box.middle - reach.middle;
        const Vec3 room = box.half + reach.half;
        return !(std::abs(gap.x) > room.x || std::abs(gap.y) > room.y || std::abs(gap.z) > room.z);
    }

    void OnEnable() override;
    void OnDisable() override;
    // Files a running collider under the layer that its object has taken since it started.
    void FollowLayer();

protected:
    // A box along the world's axes that holds the shape with a margin for rounding, or no hits at all.
    struct Bounds {
        bool empty = false;
        Vec3 middle{0};
        Vec3 half{std::numeric_limits<float>::infinity()};
    };
    // As the object stands now. Without end unless a shape says otherwise.
    virtual Bounds WorldBounds() const { return {}; }
    // For a shape that has changed while its object stood still.
    void Reshaped() { boundsPlacement = 0; }

private:
    // Worked out again only once the object has moved, or the shape has changed.
    [[gnu::always_inline]] const Bounds& Bound() const
    {
        const GameObject& object = GetObject();
        object.WorldMatrix();
        if (boundsPlacement != object.WorldPlacement()) {
            bounds = WorldBounds();
            boundsPlacement = object.WorldPlacement();
        }
        return bounds;
    }

    int filedLayer = 0;
    mutable std::uint64_t boundsPlacement = 0;
    mutable Bounds bounds;
};

// A box in its object's own space, which moves, turns and scales with it.
class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = Vec3(0)) : size(size), centre(centre) {}

    std::optional<float> Intersect(const Ray& ray) const override;

    Vec3 Size() const { return size; }
    Vec3 Centre() const { return centre; }
    void SetSize(Vec3 next);
    void SetCentre(Vec3 next);

protected:
    Bounds WorldBounds() const override;

private:
    Bounds AboutOrigin(const glm::mat3& axes) const;

    Vec3 size;
    Vec3 centre;

    // The inverse of the object's axes, as it last stood.
    struct Inverse {
        std::uint64_t placement = 0;
        bool flat = true; // the axes cannot be inverted, and no ray hits the box
        glm::mat3 toLocal{1};
    };
    mutable Inverse inverse;
    // The bounds about the object's position for the axes that it last had, which only a turn or a scaling changes.
    struct Extent {
        bool known = false;
        glm::mat3 axes{1};
        Bounds bounds;
    };
    mutable Extent extent;
};

// Everything below its object's height, without end on any side.
class GroundCollider : public Copyable<GroundCollider, Collider> {
public:
    std::optional<float> Intersect(const Ray& ray) const override;
};

} // namespace qb
