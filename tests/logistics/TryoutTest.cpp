/*
 * Plays scripted input and lets time pass in small scenes to check the trial cameras, the frame
 * rate display, the bundle loader and the work queue. Results are read from positions and from the
 * objects that appear.
 */
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/ui/Builders.h"
#include "logistics/views/paths/WorkQueue.h"
#include "logistics/views/tryouts/LoadAb.h"
#include "logistics/views/tryouts/ShowFPS.h"
#include "logistics/views/tryouts/TryoutCameras.h"
#include "support/GameTest.h"

namespace qb {
namespace {

struct Tryouts : GameTest {
    template <class Behaviour>
    Vec3 CameraMoveFromDrag()
    {
        // Restarting gives each behaviour a fresh scene, so no earlier camera script moves the
        // same camera.
        RestartEngine();
        // Two units high and centred at -1, the ground has its top at height 0.
        Instantiate(Node("Ground").At({0, -1, 0}).With<BoxCollider>(Vec3(2000, 2, 2000)));
        GameObject& camera = Camera::Main().GetObject();
        camera.SetPosition({80, 30, 0});
        camera.AddComponent<Behaviour>();
        Play("drag 300 480 200 480");
        return camera.Position() - Vec3(80, 30, 0);
    }
};

TEST_F(Tryouts, TheCamerasPanAgainstTheDrag)
{
    // The drag runs 100 pixels to the left, so the camera goes right by as many pixels in world
    // units, turned by 45 degrees. MainCamera2 and MainCamera3 need only go roughly that way, and
    // Test1 three times as far.
    const Vec3 exact = Yaw(45) * axis::right * (100 / Camera::Main().PixelsPerUnit());
    EXPECT_LT(distance(CameraMoveFromDrag<MainCamera5>(), exact), 0.01f);
    EXPECT_LT(distance(CameraMoveFromDrag<MainCamera6>(), exact), 0.01f);
    EXPECT_GT(dot(CameraMoveFromDrag<MainCamera2>(), exact), 0);
    EXPECT_GT(dot(CameraMoveFromDrag<MainCamera3>(), exact), 0);
    EXPECT_NEAR(length(CameraMoveFromDrag<Test1>()), 3 * length(exact), 0.01f);
}

TEST_F(Tryouts, TheFollowCameraStaysBehindThePlayerAndBeforeAWall)
{
    Instantiate(Node("Player").At({10, 0, 0}).Turned(90));
    GameObject& camera = Camera::Main().GetObject();
    camera.AddComponent<CameraMove>();
    Play("wait 5");
    // Turned by 90 the player faces along x, so the camera rests 4.5 behind it and 1.5 up.
    EXPECT_LT(distance(camera.Position(), Vec3(5.5f, 1.5f, 0)), 0.01f);

    Instantiate(Node("Wall").At({7, 0, 0}).With<BoxCollider>(Vec3(1, 10, 10)));
    const float size = Camera::Main().orthographicSize;
    Play("pinch 2");
    // The wall spans x from 6.5 to 7.5, so the camera stops at the face nearer the player.
    EXPECT_NEAR(camera.Position().x, 7.5f, 0.01f);
    EXPECT_LT(Camera::Main().orthographicSize, size);
}

TEST_F(Tryouts, TheFrameRateIsShown)
{
    Instantiate(Node().With<ShowFPS>());
    Play("wait 1.2\nuntil \"FPS:60.00\" 0");
}

TEST_F(Tryouts, ADownloadedBundleIsUsedOnlyWhenItsChecksumMatches)
{
    // The usual check value for CRC-32.
    EXPECT_EQ(LoadAb::Crc32("123456789"), 0xcbf43926);
    const std::string bundle =
        R"({"version":101,"templates":{"Img1":{"sprite":"Quellbrook/Images/Icons/gem","size":9}}})";
    Files::Replace(Files::DataPath("settings.json"), R"({"bundleUrl": "http://bundles.invalid/images"})");
    Http::Mount(scope, "http://bundles.invalid/", [&](auto&, auto) { return HttpResponse{200, bundle}; });
    GameObject& canvas = Instantiate(ui::ScreenCanvas("Canvas").With<LoadAb>());

    Await(canvas.Get<LoadAb>().LoadRemoteBundle());
    Await(canvas.Get<LoadAb>().LoadLocalBundle());
    // Neither load may show anything until a matching checksum has been set.
    EXPECT_FALSE(canvas.Find("Img1"));
    canvas.Get<LoadAb>().expectedChecksum = LoadAb::Crc32(bundle);
    Await(canvas.Get<LoadAb>().LoadRemoteBundle());
    EXPECT_TRUE(canvas.Find("Img1"));
}

TEST_F(Tryouts, AWorkQueueServesOneAtATimeAndMovesUp)
{
    auto& queue = Instantiate(Node().With<WorkQueue>()).Get<WorkQueue>();
    queue.path.AppendPoint({0, 0, 0});
    queue.path.AppendPoint({0, 0, 6});
    // Needed once the points are in, before items are placed along the path.
    queue.path.UpdateDistanceList();
    auto& first = Instantiate(Node().With<WorkQueueItem>()).Get<WorkQueueItem>();
    auto& second = Instantiate(Node().With<WorkQueueItem>()).Get<WorkQueueItem>();
    bool allowed = false;
    // The flag does two jobs: it holds the first item back, and once the second stops it is
    // cleared, which shows that the second has worked.
    first.CanWork = [&] { return allowed; };
    second.OnUpdate = [] { return false; };
    second.OnStop = [&] { allowed = false; };
    queue.Enqueue(first);
    queue.Enqueue(second);

    RunSeconds(10);
    EXPECT_FALSE(first.IsWorking());
    // The second waits 1.5 short of the path's end at 6.
    EXPECT_EQ(second.GetObject().Position(), Vec3(0, 0, 4.5f));
    allowed = true;
    RunSeconds(2.5);
    EXPECT_TRUE(second.Moving.Get());
    RunSeconds(0.5);
    EXPECT_FALSE(allowed) << "the second has arrived, and its work has ended early";
    // With both items done, the queue's end is back at its tail position.
    EXPECT_EQ(queue.GetQueueEndPosition(), queue.GetTailPosition());
}

} // namespace
} // namespace qb
