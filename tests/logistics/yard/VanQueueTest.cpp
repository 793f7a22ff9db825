#include "core/config/MapConfigs.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "logistics/art/yard/Yard.h"
#include "logistics/views/Van.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using VanQueue = EngineTest;

// Vans standing in a row ahead of one that is given a long straight road: it drives unless the nearest van that its
// ray meets within reach is an older one.
struct Row {
    const char* what;
    int ownIndex;
    // How far ahead of it each other van stands, from middle to middle, and its index.
    std::vector<std::pair<float, int>> ahead;
    // Its own box is moved out ahead of it, where its ray meets it first.
    bool ownBoxAhead;
    bool waits;
};

TEST_F(VanQueue, AVanWaitsOnlyWhileTheNearestVanAheadIsOlder)
{
    const std::vector<Row> rows{
        {"an older van", 2, {{8, 1}}, false, true},
        {"a younger van", 1, {{8, 2}}, false, false},
        {"an older van beyond reach", 2, {{10, 1}}, false, false},
        {"a younger van before an older one", 2, {{6, 3}, {8, 1}}, false, false},
        {"an older van before a younger one", 2, {{6, 1}, {8, 3}}, false, true},
        {"its own box before an older van", 2, {{8, 1}}, true, false},
        {"its own box, older vans beyond reach", 2, {{10, 1}}, true, false},
    };
    const VanPoint start{.position = {0, 0, 0}, .angle = 0, .speed = 1, .aniName = "running"};
    const VanPoint road{.position = {-100, 0, 0}, .angle = 0, .speed = 1, .aniName = "running"};
    for (const Row& row : rows) {
        GameObject& yard = Instantiate(Node("Yard"));
        Van& van = Instantiate(art::VanPrefab(), &yard).Get<Van>();
        van.createIndex = row.ownIndex;
        van.Init(start);
        for (const auto& [distance, index] : row.ahead) {
            Van& other = Instantiate(art::VanPrefab(), &yard).Get<Van>();
            other.createIndex = index;
            other.Init({.position = start.position + van.GetObject().Right() * distance, .angle = start.angle});
        }
        if (row.ownBoxAhead)
            van.boxCollider->SetCentre(van.boxCollider->Centre() + Vec3(5, 0, 0));
        van.SetTarget(road);
        van.SetState(VanState::Driving);
        RunFrames(3);

        const bool waited = van.GetObject().Position() == start.position;
        EXPECT_EQ(waited, row.waits) << row.what;
        yard.Destroy();
        RunFrames();
    }
}

} // namespace
} // namespace qb
