#include "logistics/art/scenes/Surroundings.h"

#include "engine/core/Engine.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "logistics/model/FloorPlan.h"

namespace qb::art::scenery {
namespace {

// Where the free coins drop and the flag flies.
void Forecourt(Site& site, const Setting& setting)
{
    const Rect area = Area(38, 14, 80, floorPlan::hallMinZ - 1);
    Pave(site, area, setting.forecourt);
    Band(site, {{area.x, area.Max().y}, area.Min(), {area.Max().x, area.y}, area.Max()}, 0.5f, level::kerb, white);
    site.mesh.Ring(3.2f, 3.6f, gold).At(floorPlan::freeCoins + axis::up * level::kerb);
    site.Put({39.6f, 23}, PostBox);
    site.Put({39.4f, 15.4f}, Lamp, slate);
    site.Put({78.6f, 15.4f}, Lamp, slate);
    site.Put({78, 21, 90}, Bench, setting.hall.trim);
    // Tall things here would hide the sign and the coins.
    site.Claim(Area(38, 9.5f, 72, 14));
    site.Put({66, 14.6f}, [&](MeshBuilder& m) {
        m.Box({11.4f, 0.5f, 1.4f}, setting.hall.plinth).At(0, -0.1f, 0);
        m.Add(NameBoard, setting.hall.trim, white).Scale(0.7f).Pitch(20).At(0, 1.35f, 0.1f);
    });
}

// The company's parcel, painted on the apron as seen from above, with a star for each centre so far. Vans drive over
// it, so nothing in it may look as if it stood up from the ground.
void Crest(MeshBuilder& m, const Setting& setting)
{
    const Color apron = setting.yard.apron;
    const auto worn = [&](Color paint) { return apron.Mix(paint, 0.8f); };
    m.Disc(5.6f, apron.Mix(setting.hall.trim, 0.45f), 28);
    m.Ring(5.2f, 5.5f, worn(white), 28).At(0, 0.012f, 0);
    m.Add([&](MeshBuilder&) {
         m.Quad({4.2f, 4.2f}, worn(cardboard)).At(0, 0.012f, 0);
         m.Quad({0.9f, 4.2f}, worn(white)).At(0, 0.02f, 0);
         m.Quad({4.2f, 0.14f}, worn(pine)).At(0, 0.028f, 0);
         for (int i = 0; i < setting.rank; ++i)
             Star(m, 0.85f, worn(gold)).At(0, 0.012f, 3.8f).Yaw(40 * (i - (setting.rank - 1) / 2.f));
     })
        .Yaw(floorPlan::cameraYaw)
        .At(0, 0.012f, 0);
}

void LiftRoad(Site& site, const YardStyle& style)
{
    // Between the kerbs of a road of the vans and its asphalt, so that the two roads join.
    constexpr float junctionY = 0.047f;
    const float x = LiftRoadX(site.lines);
    const Course course{{x, site.land.y}, {x, site.land.Max().y}};
    Street(site, course, style.road, style.pavement);
    site.Line(course, 1, [&](Spot spot, int) {
        if (!site.yard.IsFree({spot.x, spot.z}, 1))
            Sheet(site, {x - streetWidth / 2, spot.z - 0.5f, streetWidth, 1}, junctionY, style.road);
    });
}

} // namespace

Site Dress(const Setting& setting, const VanRoutes& routes)
{
    Site site(routes, setting.lines);
    Hall(site, setting.hall);
    Forecourt(site, setting);
    site.mesh.Add(Crest, setting).At(14, 0.115f, 32);
    LiftRoad(site, setting.yard);
    setting.dress(site);
    return site;
}

void Surroundings::OnCreate()
{
    Global<Lighting>() = setting.lighting;
    Engine::Get().On(Phase::Pose).Subscribe(*this, [this] { Pose(); });
}

void Surroundings::Build()
{
    Site site = Dress(setting, routes);
    Instantiate(Model("Land", site.mesh.Build()), &GetObject());
    for (Mover& mover : site.movers)
        movingParts.push_back({Instantiate(Model("Mover", mover.mesh), &GetObject()), std::move(mover.motion)});
}

void Surroundings::Pose()
{
    if (!std::exchange(built, true))
        Build();
    for (const auto& [part, motion] : movingParts) {
        const Placement placement = motion(Time::Now());
        part->SetLocalPosition(placement.position);
        part->SetLocalRotation(placement.rotation);
        part->SetLocalScale(placement.scale);
    }
}

} // namespace qb::art::scenery
