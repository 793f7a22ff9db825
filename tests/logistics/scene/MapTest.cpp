/*
 * Plays a saved game with simulated touches, scripted camera moves and model changes, and checks
 * how the map, its items and its camera respond. The fixture launches the game, turns the camera
 * to a chosen point and sends finger strokes that begin at the middle of the screen, so a test
 * places its subject there first. Results are often compared in screen pixels through the main
 * camera, which makes them depend on where the camera stands at that moment. Movements that take
 * time are given frames or seconds to finish before the check.
 */
#include "logistics/scene/Map.h"

#include "core/data/DataManager.h"
#include "core/ports/CameraMoves.h"
#include "core/ports/Panels.h"
#include "economy/BonusCoinsManager.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Builders.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/MapManager.h"
#include "logistics/scene/FocusPlane.h"
#include "logistics/scene/MapCamera.h"
#include "logistics/views/raisers/RaiserManager.h"
#include "support/GameTest.h"

namespace qb {
namespace {

struct CountingItem : MapItemView {
    void MouseUp() override { ++taps; }
    int taps = 0;
};

// The answer holds only for the camera as it stands now, so call this after the frames that move
// it.
Vec2 OnScreen(Vec3 world)
{
    return Camera::Main().WorldToScreenPoint(world);
}

// Serves both Vec2 and Vec3, so the tolerance of 0.05 means pixels for screen points and world
// units for positions.
MATCHER_P(IsAt, place, "")
{
    return distance(arg, place) < 0.05f;
}

class MapTest : public GameTest {
protected:
    MapTest() { Launch("tests/saves/early.json"); }

    static Map& TheMap() { return *Map::Instance(); }
    static void LookAt(Vec3 point) { MapCamera::SetPosition(MapCamera::PositionOver(point)); }
    Vec2 Middle() const { return Vec2(engine->screenSize.Get()) / 2.f; }

    // An item that towers over everything in the middle of the view.
    CountingItem& AddItem(const std::string& name)
    {
        const Vec3 place{60, 0, 40};
        // The camera must look here before a stroke, because Stroke always begins at the middle of
        // the screen.
        LookAt(place);
        auto& item =
            Instantiate(Node().At(place).With<CountingItem>().Children(TapArea({8, 9, 8}))).Get<CountingItem>();
        // Registering the item under its name lets FocusMapItem find it like one of the map's own.
        TheMap().AddItem(name, item);
        return item;
    }

    // One frame for each step of the finger.
    void Stroke(Vec2 step, int steps, TouchPhase end = TouchPhase::Ended)
    {
        // The point moves before each Moved touch and the end comes at the last point, so two
        // steps of (40, 30) release the finger (80, 60) from the middle. With no steps the touch
        // begins and ends in place.
        Vec2 point = Middle();
        const auto touch = [&](TouchPhase phase) {
            Input::QueueTouch(0, phase, point);
            RunFrames();
        };
        touch(TouchPhase::Began);
        for (int index = 0; index < steps; ++index) {
            point += step;
            touch(TouchPhase::Moved);
        }
        touch(end);
        RunFrames();
    }
};

TEST_F(MapTest, TellsTapsFromDrags)
{
    // The limit between a tap and a drag lies between 5 and 6 pixels. With lockMove no drag
    // begins, so 30 pixels still make a tap, as long as the finger is released over the item.
    const struct {
        const char* what;
        float pixels;
        bool lockMove = false;
        bool lockMouseUp = false;
        TouchPhase end = TouchPhase::Ended;
        bool taps = false;
    } cases[] = {
        {.what = "a shaky finger", .pixels = 5, .taps = true},
        {.what = "a short drag", .pixels = 6},
        {.what = "no dragging allowed", .pixels = 30, .lockMove = true, .taps = true},
        {.what = "released off the item", .pixels = 200, .lockMove = true},
        {.what = "taps locked", .pixels = 1, .lockMouseUp = true},
        {.what = "cancelled by the system", .pixels = 1, .end = TouchPhase::Cancelled},
    };
    CountingItem& item = AddItem("Item");
    for (const auto& one : cases) {
        TheMap().lockMove = one.lockMove;
        TheMap().lockMouseUp = one.lockMouseUp;
        Stroke({one.pixels, 0}, 1, one.end);
        // The exchange sets the counter back to 0 for the next case. Compared with an int, true
        // counts as 1, so a double tap fails as well.
        EXPECT_EQ(std::exchange(item.taps, 0), one.taps) << one.what;
    }
}

TEST_F(MapTest, EachItemOfTheOpeningViewOpensItsPanel)
{
    struct Listener : Panels {
        void OpenPanel(PanelType type, std::any) override { opened.push_back(type); }
        void PushPanel(PanelType, std::any) override {}
        bool HasPopup() const override { return {}; }
        std::vector<PanelType> opened;
    } panels;
    // Declared after the listener, so the scope ends before the listener is destroyed.
    const Scope listening;
    Port<Panels>::Provide(listening, panels);
    Play("tap UnloadingArea\ntap PresortingMachine\ntap Generator1\ntap Generator2");
    using enum PanelType;
    // The order matters: the two generators open different panels, the first GeneratorPanel and
    // the second BuildingPanel.
    EXPECT_THAT(panels.opened, testing::ElementsAre(UnloadingPanel, ConveyorPanel, GeneratorPanel, BuildingPanel));
}

TEST_F(MapTest, LeavesAPressOnTheUiAlone)
{
    const CountingItem& item = AddItem("Item");
    Instantiate(ui::ScreenCanvas("Cover").Children(ui::Stack().Size(200).Background(Color::White())));
    const Vec3 before = MapCamera::Position();
    // First a tap with no movement, then a drag that ends 200 pixels from its start on the cover.
    // Neither may reach the item or move the camera.
    Stroke({0, 0}, 0);
    Stroke({40, 0}, 5);
    EXPECT_EQ(item.taps, 0);
    EXPECT_THAT(MapCamera::Position(), IsAt(before));
}

TEST_F(MapTest, TheGroundFollowsTheFingerAndAFlickCoastsOnWithinTheBounds)
{
    const Vec3 held{60, 0, 50};
    LookAt(held);
    // The two seconds leave time for any coasting to show, yet the point must stay within 3 pixels
    // of where the finger let it go.
    Stroke({40, 30}, 2);
    RunSeconds(2);
    EXPECT_LT(distance(OnScreen(held), Middle() + Vec2(80, 60)), 3) << "two steps are no flick";

    LookAt(held);
    // Eight steps drag the ground 80 pixels. Ending beyond 160 proves that it coasted at least as
    // far again after the release.
    Stroke({10, 0}, 8);
    RunSeconds(3);
    EXPECT_GT(OnScreen(held).x, Middle().x + 160);

    for (int flick = 0; flick < 6; ++flick) {
        Stroke({0, 40}, 6);
        RunSeconds(1);
    }
    // Repeated flicks push the camera into the corner of its bounds. These are ground coordinates,
    // so the camera's height is left out.
    EXPECT_THAT(Vec2(MapCamera::Position().x, MapCamera::Position().z), IsAt(TheMap().mapBound().Min()));
}

TEST_F(MapTest, PinchesWithinItsLimitsUnlessLocked)
{
    const float start = MapCamera::Size();
    player.Pinch(1.5f);
    EXPECT_LT(MapCamera::Size(), start);
    // A factor above 1 zooms in and makes the size smaller; this one is large enough to run into
    // the lower limit of 5.
    player.Pinch(20);
    EXPECT_FLOAT_EQ(MapCamera::Size(), 5);
    for (int pinch = 0; pinch < 10; ++pinch)
        player.Pinch(0.1f);
    EXPECT_FLOAT_EQ(MapCamera::Size(), 60);
    TheMap().lockZoom = true;
    // This pinch would zoom in from 60, away from the limit, so an unchanged size can only come
    // from the lock.
    player.Pinch(2);
    EXPECT_FLOAT_EQ(MapCamera::Size(), 60);
}

TEST_F(MapTest, FocusShowsTheItemAtThePointAndIsUndone)
{
    const Vec3 line = AddItem("Generator99").GetFocusPosition();
    // Start from a view away from the item and with a known size, so that both the move and its
    // undoing can be seen.
    LookAt({90, 0, 70});
    MapCamera::SetSize(20);
    const Vec3 before = MapCamera::Position();
    const Vec2 point{200, 700};

    TheMap().FocusMapItem("Generator99", point);
    RunSeconds(0.5);
    EXPECT_THAT(OnScreen(line), IsAt(point));
    EXPECT_TRUE(TheMap().lockZoom);

    // A second focus keeps the first view to go back to, even when it is cancelled before it has arrived.
    TheMap().FocusMapItem("UnloadingArea", point);
    // A single frame leaves the second move under way when it is cancelled.
    RunFrames();
    TheMap().CancelFocusMapItem();
    RunSeconds(0.5);
    EXPECT_THAT(MapCamera::Position(), IsAt(before));
    EXPECT_FLOAT_EQ(MapCamera::Size(), 20);
    EXPECT_FALSE(TheMap().lockZoom);

    // Here a line is the only thing focused, and cancelling leaves it in the middle instead of
    // bringing back the earlier view.
    TheMap().FocusMapItem("Generator99", Middle());
    RunSeconds(0.5);
    TheMap().CancelFocusMapItem();
    RunSeconds(0.5);
    EXPECT_THAT(OnScreen(line), IsAt(Middle())) << "the camera stays over a line";

    // An unknown name logs an error and must not leave the zoom locked.
    TheMap().FocusMapItem("Nothing", point);
    ExpectError("Nothing");
    EXPECT_FALSE(TheMap().lockZoom);
}

TEST_F(MapTest, ScriptedMovesEndOnTheirSubjects)
{
    using Moves = CameraMoves;
    // Each row names a move, the place it should end on and whether `arrived` is raised at its
    // end.
    const struct {
        void (Moves::*move)();
        Vec3 subject;
        bool advances;
    } cases[] = {
        {&Moves::MoveTutorialDefaultPos, floorPlan::presorter, true},
        {&Moves::StartTutorialMoveCameraPath2, floorPlan::Dock(2), false},
        {&Moves::StartTutorialMoveCameraPath3, floorPlan::Line(1), false},
        {&Moves::StartTutorialMoveCameraPath4, floorPlan::Line(1), false},
        {&Moves::StartTutorialMoveCameraPath5, {-8, 0, 37}, true},
        {&Moves::StartTutorialMoveCameraPath6, TheMap().FindItem("UnloadingArea")->GetObject().Position(), true},
        {&Moves::StartTutorialMoveCameraPath8, floorPlan::Dock(2), false},
        {&Moves::StartTutorialMoveCameraPath9, floorPlan::presorter, true},
        {&Moves::StartTutorialMoveCameraPath11, floorPlan::freeCoins, true},
    };
    int arrivals = 0;
    Moves::Get().arrived.Subscribe(scope, [&] { ++arrivals; });
    for (const auto& one : cases) {
        // The pointer difference is the row's index, which tells a failing move from the others.
        SCOPED_TRACE(&one - cases);
        (Moves::Get().*one.move)();
        RunSeconds(14);
        // The subject need not be centred, only within 0.6 of half the screen's width: on a screen
        // 1000 pixels wide, 300 pixels from the middle.
        EXPECT_LT(distance(OnScreen(one.subject), Middle()), 0.6f * Middle().x);
        EXPECT_EQ(std::exchange(arrivals, 0), one.advances);
    }

    const Vec3 home = MapCamera::Position();
    const float size = MapCamera::Size();
    // This move ends where it began, in position and in size.
    Moves::Get().StartRebuildlMoveCamera();
    RunSeconds(10);
    EXPECT_THAT(MapCamera::Position(), IsAt(home));
    EXPECT_FLOAT_EQ(MapCamera::Size(), size);
}

TEST_F(MapTest, AnArrowCanBeReplacedWithinAFrame)
{
    const GameObject& area = TheMap().FindItem("UnloadingArea")->GetObject();
    TheMap().SelectArrowMapItem("UnloadingArea", Vec3(0), true);
    EXPECT_TRUE(area.At("FocusPlane").IsActiveSelf());
    TheMap().CancelArrowMapItem();
    // No frame runs between the cancel and this call, so the old arrow's removal must not take the
    // new one with it. The unknown name that follows must not disturb it either.
    TheMap().SelectArrowMapItem("UnloadingArea", {0, 0, 2}, false);
    TheMap().SelectArrowMapItem("Nothing", Vec3(0), false);
    RunFrames(2);
    EXPECT_THAT(TheMap().GetObject().At("MapItemArrow").Position(), IsAt(area.Position() + Vec3(0, 0, 2)));
    EXPECT_FALSE(area.At("FocusPlane").IsActiveSelf());
}

TEST_F(MapTest, AFocusedItemPulsesUpToItsOwnBrightness)
{
    for (const auto& [name, brightest] :
         {std::pair{"Generator1", 0.6f}, {"PresortingMachine", 0.5f}, {"UnloadingArea", 0.5f}}) {
        MapItemView& item = *TheMap().FindItem(name);
        const GameObject& plane = item.GetObject().GetComponentInChildren<FocusPlane>()->GetObject();
        item.SetFocus();
        // The pulse takes 1.4 seconds: the alpha reaches its peak after 0.7 and is back at 0 after
        // another 0.7.
        RunSeconds(0.7);
        EXPECT_NEAR(plane.Get<MeshRenderer>().material.color.a, brightest, 0.01f) << name;
        RunSeconds(0.7);
        EXPECT_NEAR(plane.Get<MeshRenderer>().material.color.a, 0, 0.01f) << name;
        item.UnFocus();
        EXPECT_FALSE(plane.IsActiveSelf()) << name;
    }
}

TEST_F(MapTest, OpensOneGateWithOneEffect)
{
    const auto& gates = TheMap().sceneView->ConveyorInGate;
    // Gates that are told to stay shut show no effect.
    TheMap().UpdateConveyorGate(0, false);
    TheMap().UpdateConveyorGate(2, false);
    EXPECT_FALSE(TheMap().GetObject().Find("fx_GateActive"));
    TheMap().UpdateConveyorGate(3, true);
    EXPECT_FALSE(gates[2]->IsActiveSelf());
    EXPECT_TRUE(gates[3]->IsActiveSelf());
    EXPECT_THAT(TheMap().GetObject().At("fx_GateActive").Position(), IsAt(gates[2]->Position()));
    // The effect removes itself within this time.
    RunSeconds(1.1);
    EXPECT_FALSE(TheMap().GetObject().Find("fx_GateActive"));
}

TEST_F(MapTest, TheLeftDoorSwingsTheShortWay)
{
    GameObject& arm = Instantiate(Node().Rotated({180, 0, 0}));
    TheMap().sceneView->leftDoorStop = arm;
    const Quat closed = arm.LocalRotation();
    for (const bool open : {true, false}) {
        TheMap().SetDoor(YardDoor::Left, open);
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            // For unit quaternions the absolute dot product is the cosine of half the angle
            // between them, and the sign is dropped because q and -q are the same rotation. The
            // bound, cos 55° or about 0.57, keeps the arm within 110° of closed. The proper swing
            // is 90°, while the long way round would pass through 180°.
            ASSERT_GT(std::abs(dot(arm.LocalRotation(), closed)), std::cos(glm::radians(110.f / 2)));
        }
        EXPECT_THAT(arm.Up(), IsAt(open ? axis::forward : -axis::up));
    }
}

TEST_F(MapTest, FreeCoinsAreTappedOnceAndLeaveNothingBehind)
{
    ASSERT_TRUE(RunUntil([] { return TheMap().FindItem("BonusCoinsItem"); }, 600));
    int claims = 0;
    BonusCoinsManager::Instance().OnClaim.Subscribe(scope, [&] { ++claims; });
    LookAt(floorPlan::freeCoins);
    Play("tap BonusCoinsItem");
    EXPECT_TRUE(TheMap().content->Get<ParticleSystem>("Burst").IsPlaying());
    // A second tap where the coins stood, while the burst still plays, must not claim them again.
    player.Tap(Middle());
    RunSeconds(1.1);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(TheMap().content->Find("BonusCoinsItem"));
    EXPECT_FALSE(TheMap().content->Find("Burst"));
}

TEST_F(MapTest, DecorationsComeAndGoAndOnlyNewPurchasesMoveTheCamera)
{
    MapManager& manager = MapManager::Instance();
    const GameObject& anchor = *TheMap().sceneView->doubleIncomeFlag;
    const Vec3 before = MapCamera::Position();
    // With false the decoration is no new purchase, so the camera stays.
    manager.AddMapDisplayName("robot", false);
    RunSeconds(1.1);
    EXPECT_THAT(MapCamera::Position(), IsAt(before));

    manager.AddMapDisplayName("robot", true);
    RunSeconds(1.1);
    // The name has been added twice by now, but there is still one child.
    ASSERT_EQ(anchor.ChildCount(), 1);
    EXPECT_THAT(OnScreen(anchor.Child(0).Position()), IsAt(Middle()));
    manager.RemoveMapDisplayName("robot");
    EXPECT_FALSE(anchor.Child(0).IsActiveSelf());

    manager.AddMapDisplayName("drone", true);
    RunSeconds(1.1);
    EXPECT_THAT(OnScreen(TheMap().sceneView->raiserManager->GetObject().At("rootdrone/Round").Position()),
                IsAt(Middle()));
    TheMap().sceneView->raiserManager = nullptr;
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for other levels. Four are expected: one for the
    // drone and one for each of the three coffee worker calls.
    Log::Messages().Subscribe(scope, [&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    manager.AddMapDisplayName("drone", true); // no error in a scene without raisers
    TheMap().ActiveCoffeeWorker();
    TheMap().ResetCoffeeWorker();
    TheMap().DeActiveCoffeeWorker();
    EXPECT_EQ(warnings, 4) << "each is told of, and skipped";

    // No frame runs before the checks, so the flag and the camera must be in place as soon as the
    // value is set.
    DataManager::Instance().doubleIncome.Set(true);
    EXPECT_TRUE(anchor.Find("DoubleIncomeFlag"));
    EXPECT_THAT(OnScreen(anchor.Position()), IsAt(Middle()));
}

} // namespace
} // namespace qb
