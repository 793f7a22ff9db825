#pragma once

#include "engine/core/Random.h"
#include "engine/render/Model.h"
#include "logistics/art/scenery/Motion.h"
#include "logistics/art/scenery/Palette.h"
#include "logistics/art/yard/YardGround.h"

namespace qb::art::scenery {

// The heights at which flat things lie on one another, all of them below the yard and the hall's floor.
namespace level {
constexpr float ground = -0.16f;
constexpr float patch = -0.145f;
constexpr float field = -0.13f;
constexpr float shore = -0.115f;
constexpr float water = -0.1f;
constexpr float deep = -0.085f;
constexpr float ripple = -0.07f;
constexpr float paving = -0.055f;
constexpr float kerb = -0.04f;
constexpr float road = -0.025f;
constexpr float marking = -0.01f;
} // namespace level

// Where a model stands, and how it is turned and sized.
struct Spot {
    float x = 0;
    float z = 0;
    float yaw = 0;
    float scale = 1;
    float y = 0;
};

// The land around one centre while it is being dressed. It gathers all that stands still in one mesh, and remembers
// which ground is spoken for, so that a setting lays out its landmarks first and then scatters the rest between them.
// Whatever would stand on a road of the vans is left out. Its chance is its own: a centre always looks the same.
class Site {
public:
    Site(const VanRoutes& routes, int lines);

    // Adds the model even where the ground is spoken for: a boat on water, a stall on a square.
    template <class Function, class... Arguments>
    bool Put(Spot spot, Function&& model, Arguments&&... arguments)
    {
        return Settle(mesh.Add(model, arguments...), spot, Ground::Any);
    }

    // Adds the model if there is room for it.
    template <class Function, class... Arguments>
    bool Fit(Spot spot, Function&& model, Arguments&&... arguments)
    {
        return IsVacant({spot.x, spot.z, 0, 0}) && Settle(mesh.Add(model, arguments...), spot, Ground::Vacant);
    }

    // Offers a spot in each square of the area, shifted, turned and sized at random, with a number to vary things by.
    void Scatter(Rect area, float spacing, const std::function<void(Spot, int)>& place);
    // The same over the whole land, in clumps with clearings between them.
    void Groves(float spacing, const std::function<void(Spot, int)>& place);
    // Offers evenly spaced spots along a course, turned so that a model's +x follows it.
    void Line(const Course& course, float spacing, const std::function<void(Spot, int)>& place);

    void Move(MeshRef model, Motion motion) { movers.push_back({std::move(model), std::move(motion)}); }
    void Carry(MeshRef model, Motion motion) { movers.push_back({std::move(model), std::move(motion), true}); }
    // Adds a bridge or a deck, which what moves goes over or under.
    template <class Function, class... Arguments>
    void Span(Spot spot, Function&& model, Arguments&&... arguments)
    {
        const std::size_t count = solids.size();
        Put(spot, model, arguments...);
        solids.resize(count);
    }

    // Records a piece of the hall's furniture, which stands on the hall's floor. The floor is spoken for already.
    void Stand(Shape shape);

    void Claim(Rect area);
    void Claim(const Course& course, float width);
    bool IsVacant(Rect area) const;
    bool IsClearOfYard(Rect area) const;

    const int lines;
    // The x of the hall's far end.
    const float endX;
    // All that the widest view can show from anywhere within the pan bounds.
    const Rect land;
    const YardGround yard;

    MeshBuilder mesh;
    std::vector<Mover> movers;
    // The footprints of what stands, less the eaves and crowns that may overlap, for what moves to keep out of. What
    // lies flat enough to drive over, or spans high enough to pass beneath, has none.
    std::vector<Rect> solids;
    // The same for what stands inside the hall, which the land's scenery must leave clear and the hall's people
    // must walk round.
    std::vector<Rect> furniture;
    RandomStream random;

private:
    enum class Ground { Any, Vacant };

    bool Settle(Shape shape, Spot spot, Ground ground);
    // Calls `visit` with the index in `claimed` of each square that the area touches.
    template <class Visitor>
    void ForEachSquare(Rect area, Visitor visit) const;

    // By square unit of the land.
    std::vector<bool> claimed;
};

// The rectangle between two x and two z.
inline Rect Area(float fromX, float fromZ, float toX, float toZ)
{
    return Rect::Between({fromX, fromZ}, {toX, toZ});
}

} // namespace qb::art::scenery
