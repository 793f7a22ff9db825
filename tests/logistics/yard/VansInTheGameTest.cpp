/*
 * Launches the whole game from a save and checks that the tutorial's camera moves keep up with the
 * vans. Each van is called while no place is free, then a place is opened and the camera's next
 * path is started, in the order in which the tutorial does it. The waits are tied to the pace of
 * the vans and of the camera, so a change to either can break the test.
 */
#include "core/data/DataManager.h"
#include "core/ports/CameraMoves.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "logistics/model/VanManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

class VansInTheGame : public GameTest {
protected:
    static VanManager& Fleet() { return VanManager::Instance(); }

    bool IsOnScreen(const FleetVan& van) const
    {
        // Aims two units above the van's position and leaves a margin of 5 percent of the screen
        // on each side.
        const Vec2 point = Camera::Main().WorldToScreenPoint(van.GetObject().Position() + axis::up * 2.f);
        const Vec2 share = point / Vec2(options.screenSize);
        return Rect{0.05f, 0.05f, 0.9f, 0.9f}.Contains(share);
    }

    void Follow(const FleetVan& van, int seconds)
    {
        for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
            // A failed assertion leaves only this method; the test that called it goes on.
            ASSERT_TRUE(IsOnScreen(van)) << "frame " << frame;
            RunFrames();
        }
    }

    // Lets one more van come, while no place is to be had.
    FleetVan& CallVan()
    {
        Fleet().SetUnloadingStockCount(0);
        Fleet().StartTutorial();
        RunFrames();
        Fleet().isLock = true;
        // The newest van is the last in the list, which must not be empty here.
        return *Fleet().Vans().back();
    }
};

TEST_F(VansInTheGame, TheTutorialsCameraKeepsTheVanInView)
{
    Launch("tests/saves/early.json");
    // Exactly the price, so that the upgrade below can be paid.
    DataManager::Instance().gold.Set(Fleet().GetUpgradeCountPrice());
    Fleet().isLock = true;
    Fleet().UpgradeCountLevel();
    // Vans from the save must leave first, or the van called next would not be the first one.
    ASSERT_TRUE(RunUntil([] { return Fleet().Vans().empty(); }, 120));

    CameraMoves& camera = CameraMoves::Get();
    camera.MoveTutorialVanPos();
    FleetVan& first = CallVan();
    EXPECT_FALSE(IsOnScreen(first)) << "it must not appear out of thin air";
    camera.StartTutorialMoveCameraPath1();
    RunSeconds(2);
    Follow(first, 12);
    ASSERT_EQ(first.state, VanState::WaitUnloading);

    Fleet().SetUnloadingStockCount(1);
    camera.StartTutorialMoveCameraPath2();
    Follow(first, 11);
    ASSERT_EQ(first.state, VanState::Unloading);

    // Enough cargo to keep the first van at its place while the second one comes and docks.
    first.leftCargo = 1e6;
    FleetVan& second = CallVan();
    RunSeconds(10);
    camera.StartTutorialMoveCameraPath5();
    RunSeconds(5);
    EXPECT_TRUE(IsOnScreen(second));

    camera.StartTutorialMoveCameraPath7();
    RunSeconds(1);
    Fleet().SetUnloadingStockCount(2);
    camera.StartTutorialMoveCameraPath8();
    RunSeconds(2);
    Follow(second, 9);
    EXPECT_EQ(second.state, VanState::Unloading);
}

} // namespace
} // namespace qb
