/*
 * Builds the prefabs of the presorting machine and of the parcels that run on it, and registers
 * them during static initialisation. BuildPresortingMachine makes the root and its component
 * first, then lets the Add functions fill one hall node and hand the component what they made.
 * Parts are placed in world space and only the hall is shifted, so a new part needs no offset of
 * its own. Lists filled by place or line run in ascending order, with number 1 at index 0.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/scene/Prefab.h"
#include "logistics/art/goods/Parcels.h"
#include "logistics/art/presort/BeltCourses.h"
#include "logistics/art/presort/Belts.h"
#include "logistics/art/presort/Presorter.h"
#include "logistics/art/scenery/Palette.h"
#include "logistics/scene/FocusPlane.h"
#include "logistics/views/UVAnimation.h"
#include "logistics/views/presort/PresortPackage.h"
#include "logistics/views/presort/PresortingMachine.h"

#include <fmt/core.h>

namespace qb::art {
namespace {

using namespace floorPlan;
using namespace scenery;

// With these head starts, the parcels of six busy lanes leave the presorter evenly spaced, and at this size just fit.
constexpr PresortingMachine::PerLane<float> laneHeadStarts{0, 0.108f, 0.215f, -0.323f, -0.43f, -0.538f};
constexpr float parcelScale = 0.9f;

constexpr const char* sparkle = "Quellbrook/Images/Theme/sparkle";

// Gives its 16 sparkles in one burst, where SpeedUpSparks emits at a steady rate and loops.
ParticleEffect UpgradeBurst()
{
    return {.sprite = sparkle,
            .burst = 16,
            .life = {0.6f, 1},
            .radius = 2,
            .spread = 55,
            .speed = {9, 16},
            .drag = 2,
            .gravity = 8,
            .size = {1.2f, 2.2f},
            .endScale = 0.3f,
            .spin = {-180, 180},
            .colors = {gold, orange, green}};
}

ParticleEffect SpeedUpSparks()
{
    return {.sprite = sparkle,
            .rate = 36,
            .loops = true,
            .life = {0.6f, 1},
            .radius = 5,
            .spread = 10,
            .speed = {4, 8},
            .size = {1.4f, 2.6f},
            .endScale = 0.4f,
            .spin = {-240, 240},
            .colors = {gold, orange, teal}};
}

// The animation sits on the very node that is returned, which is where the callers' Get looks for
// it.
Node Scrolling(MeshRef surface)
{
    return Model("Surface", std::move(surface)).With<UVAnimation>();
}

void AddIntake(Node& hall, PresortingMachine& machine, PresortStyle style)
{
    hall.Add(Model("Intake", SharedMesh(belts::IntakeFrame, style)));
    machine.MainUVAni = hall.Add(Scrolling(SharedMesh(belts::IntakeSurface))).Get<UVAnimation>();
    for (int place = 1; place <= dockCount; ++place) {
        // Hood and cover share the first point of the lane's course, so both follow when the
        // course changes.
        const Vec3 start = LaneCourse(place).front();
        machine.InBelts[place - 1] = hall.Add(Model("Hood", SharedMesh(belts::LaneHood, style)).At(start));
        machine.InBeltMasks[place - 1] = hall.Add(Model("Cover", SharedMesh(belts::LaneCover)).At(start));
    }
}

void AddOutlets(Node& hall, PresortingMachine& machine, PresortStyle style)
{
    for (int line = 1; line <= maxLines; ++line) {
        Node outlet = Model(fmt::format("Outlet{}", line), SharedMesh(belts::OutletFrame, style, line));
        // The surface is added and its animation taken while outlet is still a local, since the
        // next line moves the node away.
        machine.OutUVAni.emplace_back(outlet.Add(Scrolling(SharedMesh(belts::OutletSurface, line))).Get<UVAnimation>());
        machine.OutBelts.emplace_back(hall.Add(std::move(outlet)));
    }
    constexpr float exitYaws[rowCount] = {0, -90, 90};
    for (int row = 0; row < rowCount; ++row) {
        // The gates stand 0.2 beyond the turntable's rim: row 0 straight along +x, the other two a
        // quarter turn to either side. The same yaw also turns the gate itself.
        const Vec3 exit = turntableCentre + Yaw(exitYaws[row]) * axis::right * (turntableRadius + 0.2f);
        machine.CrossGate[row] = hall.Add(Model("Gate", SharedMesh(belts::Gate)).At(exit).Turned(exitYaws[row]));
    }
}

void AddEffects(Node& hall, PresortingMachine& machine)
{
    const auto add = [&](Vec3 place, ParticleEffect effect) -> ParticleSystem& {
        return hall.Add(Node("Effect").At(place).With<ParticleSystem>(std::move(effect))).Get<ParticleSystem>();
    };
    machine.UpgradeParticles.emplace_back(add({collectorX, 5, presorter.z}, UpgradeBurst()));
    machine.UpgradeParticles.emplace_back(add(turntableCentre + axis::up, UpgradeBurst()));
    machine.SpeedUpParticles = add(presorter + axis::up * 3.f, SpeedUpSparks());
}

Node BuildPresortingMachine(PresortStyle style)
{
    Node item("PresortingMachine");
    auto& machine = item->AddComponent<PresortingMachine>();
    machine.timeDelay = laneHeadStarts;

    // With the item standing at presorterItem, this offset cancels out and every part lands where
    // the floor plan has it.
    Node hall = Node("Hall").At(-presorterItem);
    AddIntake(hall, machine, style);
    AddOutlets(hall, machine, style);
    AddEffects(hall, machine);
    // PresorterBody and GearArm carry their Animator on the node they return, and Get relies on
    // that.
    machine.UpgradeAnimators.emplace_back(hall.Add(PresorterBody(style)).Get<Animator>());
    machine.GearArmAnimator = hall.Add(GearArm(style)).Get<Animator>();
    machine.PackagesContent = hall.Add(Node("Packages"));
    machine.robotPlace = hall.Add(Node("RobotPlace").At(presorter + Vec3(-1, 0, -7.5f)));
    machine.robotBluePlace = hall.Add(Node("RobotBluePlace").At(presorter + Vec3(-1, 0, 14)));
    machine.focusPlane = hall.Add(FocusPlane::Build({19, 11}).At(presorter)).Get<FocusPlane>();
    machine.focusTransform = hall.Add(TapArea({17, 6, 9}).At(presorter));
    // The hall goes in last, because nothing more can be added through the local once it has been
    // moved.
    item.Add(std::move(hall));
    return item;
}

Node BuildPresortPackage()
{
    Node parcel("PresortPackage");
    // The scale sits on the child, so the root keeps its own scale and only what is put under
    // content shrinks.
    parcel->AddComponent<PresortPackage>().content = parcel.Add(Node("Content").Scaled(parcelScale));
    return parcel;
}

const PrefabRegistration package(std::string(PresortPackage::templatePath), BuildPresortPackage);

// For each theme this adds one machine per grade, such as "Presort/PresortingMachine3", and the
// parcel variants. The builders capture by value, since the loop variables are gone once the loops
// have ended.
const PrefabRegistration machines([] {
    for (const LineTheme theme : lineThemes) {
        for (int grade = 1; grade <= presorterGrades; ++grade)
            PrefabRegistration::Add(ThemedPrefabPath(theme, fmt::format("Presort/PresortingMachine{}", grade)),
                                    [=] { return BuildPresortingMachine(StyleOfPresorter(theme, grade)); });
        // The belts ask for the fifth line's goods under a name of their own.
        for (int variant = 1; variant <= parcelVariants; ++variant)
            PrefabRegistration::Add(ThemedPrefabPath(theme, fmt::format("Package/Package_5_5_{}", variant)),
                                    [=] { return Parcel(theme, 5, variant); });
    }
});

} // namespace
} // namespace qb::art
