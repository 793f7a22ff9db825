#pragma once

#include "engine/scene/Prefab.h"
#include "logistics/model/VanConfigManager.h"

namespace qb::art {

struct YardStyle {
    Color road = Color::Hex(0x596278);
    Color apron = Color::Hex(0x7b8499);
    Color pavement = Color::Hex(0xd9dde6);
    Color kerb = Color::Hex(0xf4f7fc);
    Color marking = Color::Hex(0xf4f7fc);
    Color bayMarking = Color::Hex(0xffc83d);
    Color fence = Color::Hex(0xf4f7fc);
    // The gatehouse's roof and the caps of the fence posts.
    Color accent = Color::Hex(0x3267ff);
};

// A yard, with the objects in it that the scene view moves. A door that the routes never pass is empty.
struct YardParts {
    Node node;
    Ref<GameObject> leftDoorStop;
    Ref<GameObject> rightDoorStop;
    Ref<GameObject> leftBackStop;
    // By place: what closes it off until it is bought.
    std::vector<Ref<GameObject>> ConveyorInGate;
};

// All that vans drive on and through, in world space: the roads of the routes, running on to the horizon, the apron up
// to the hall's edge with its bays, the fence, the doors and the gates. It lies just above y = 0 and has no ground of
// its own. YardGround tells where there is room beside it.
//
//     YardParts yard = Yard(VanConfigManager::GetRoutes(prestigeIndex), {.accent = red});
YardParts Yard(const VanRoutes& routes, const YardStyle& style = {});

// The template of the delivery vans.
Prefab VanPrefab();

} // namespace qb::art
