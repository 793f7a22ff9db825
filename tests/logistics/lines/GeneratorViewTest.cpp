/*
 * Runs the crews of real lines frame by frame and holds what they earn, pack, create and show
 * against the figures of the line's model. A test sets slots, speed and waiting parcels through
 * Staff, calls Show, then advances the frames; finished loads are paid through the crew's
 * SortingEnd hook into the gold that DataManager keeps. That gold carries over from one shown line
 * to the next, so earnings are taken as the difference between two readings.
 */
#include "LineTest.h"
#include "core/ports/Feedback.h"
#include "core/ports/Panels.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "logistics/views/lines/GeneratorPile.h"
#include "logistics/views/lines/GeneratorWorkerView.h"

#include <cstring>
#include <map>
#include <numeric>

namespace qb {
namespace {

// Passed to Staff as the waiting count, so that pace and not supply limits what a crew packs.
constexpr double plenty = 1e9;

class Crew : public LineTest {
protected:
    static double Gold() { return DataManager::Instance().gold.Get().ToDouble(); }
    // Dereferences what it finds without a check, so the line must already be shown with its model
    // in place.
    static GeneratorWorkerView& CrewOf(GameObject& line) { return *line.GetComponentInChildren<GeneratorWorkerView>(); }
    // Counts both sides of the crew: a slot has one worker with IsOut set and one without, so
    // three slots give 6.
    static int CountWorkers(GameObject& line) { return std::ssize(line.GetComponentsInChildren<GeneratorWorker>()); }

    // Boxes stay children of the pile while hidden, so a plain child count would not tell how many
    // are on show.
    static int CountBoxes(const GameObject& pile)
    {
        return std::ranges::count_if(pile.At("Boxes").Children(), &GameObject::IsActiveSelf);
    }
};

TEST_F(Crew, PaysAtTheRateThatTheLineReckonsWith)
{
    // Models of each size, from the slowest crews to the fastest.
    for (const int id : {1, 6, 14}) {
        for (const int slots : {1, 2, 3}) {
            for (const float speed : {1.f, 1.49f, 6.f, 40.f}) {
                Staff(id, slots, speed, plenty);
                GameObject& line = Show(id);
                // Lets the crew get from its empty start into a steady round, which would
                // otherwise pull the average down.
                RunSeconds(20);
                const double before = Gold();
                const int packedBefore = Line(id).SortedCount.Get();
                constexpr double seconds = 600;
                RunSeconds(seconds);

                // Gold over price gives the parcels paid for. Were Speed 0.5 a second, 600 seconds
                // should bring 300, and the margin of 1% would admit 297 to 303.
                const double packages = (Gold() - before) / Line(id).Price;
                SCOPED_TRACE(fmt::format("line {}, {} slots at speed {}", id, slots, speed));
                EXPECT_NEAR(packages / (Line(id).Speed.Get() * seconds), 1, 0.01);
                // SortedCount goes up by one for a load, whatever its size, so the parcels are
                // divided by the batch before the two are compared. The margin of 3 is in loads.
                EXPECT_NEAR(Line(id).SortedCount.Get() - packedBefore, packages / Line(id).CountLevelCount.Get(), 3);
                line.Destroy();
                RunFrames();
            }
        }
    }
}

// The reading of gold at the start serves both checks, because neither the wait without parcels
// nor the wait under the lock may pay anything.
TEST_F(Crew, WaitsForParcelsAndForTheTutorialAndThenPacksWhatThereIs)
{
    Staff(1, 1, 1, 0);
    Line(1).CountLevelCount.Set(5);
    Show(1);
    const double before = Gold();
    RunSeconds(20);
    // The lock goes on before the parcels come; the other way round, the idle crew could take them
    // first.
    Line(1).ToturialLock.Set(true);
    Line(1).ToBeSortedCount.Set(2.4);
    RunSeconds(20);
    EXPECT_EQ(Line(1).ToBeSortedCount.Get(), 2.4);
    EXPECT_EQ(Gold(), before);

    Line(1).ToturialLock.Set(false);
    RunSeconds(20);
    EXPECT_EQ(Line(1).ToBeSortedCount.Get(), 0);
    EXPECT_NEAR((Gold() - before) / Line(1).Price, 2.4, 1e-6);
    // The 2.4 parcels are fewer than the batch of 5, yet they go in one load, which is paid by its
    // parcels but counts as one whole package.
    EXPECT_EQ(Line(1).SortedCount.Get(), 1);
}

// The three lines run side by side at different paces. Ten minutes fill the pools, and the hour
// after that shows whether objects are reused or pile up.
TEST_F(Crew, MakesNoMoreObjectsOverAnHour)
{
    for (const auto& [id, speed] : {std::pair{1, 1.f}, {2, 2.33f}, {3, 8.f}}) {
        Staff(id, 3, speed, plenty);
        Show(id);
    }
    RunSeconds(600);
    const int objects = Scene::Get().CountObjects();
    RunSeconds(3600);
    // The pool may still meet a rare run of one kind of box.
    EXPECT_LE(Scene::Get().CountObjects(), objects + 12);
}

// Each payout shows a tip for a second, and the line claims as many tips as its crew can have on screen at once: at no
// pace, up to one at which a worker goes round several times a frame, do more payouts fall within the frames that one
// tip is out.
TEST_F(Crew, NoMorePayoutsFallWithinATipsTimeThanItsLineClaimsTipsFor)
{
    // From a tip's first frame to the one in which it goes back, with a frame to spare.
    const int tipFrames = static_cast<int>(std::lround(Feedback::earningTipSeconds / Time::Delta())) + 2;
    for (const int id : {1, 6, 14}) {
        for (const int slots : {1, 3}) {
            for (const float speed : {1.f, 6.f, 40.f, 1e4f}) {
                Staff(id, slots, speed, plenty);
                GameObject& line = Show(id);
                GeneratorWorkerView& crew = CrewOf(line);
                std::vector<int> paidAt;
                int frame = 0;
                // The capture copies the old hook before the assignment replaces it, so the line
                // is still paid. The wrapper refers to locals of this round, which is why the line
                // is destroyed before the round ends.
                crew.SortingEnd = [&paidAt, &frame, pay = crew.SortingEnd](double count, GeneratorWorker& worker) {
                    paidAt.push_back(frame);
                    pay(count, worker);
                };
                // The number goes up after the frame has run, so payouts made within one frame
                // share it.
                for (; frame < 60 * Time::framesPerSecond; ++frame)
                    RunFrames();

                std::size_t most = 0;
                // A sliding window over the payout frames. With tipFrames at 62 and payouts at 0,
                // 30, 61 and 62, the first three fit together; at 62 the one at 0 drops out, since
                // 62 - 0 is no longer below 62, and the most stays 3.
                for (std::size_t first = 0, last = 0; last < paidAt.size(); ++last) {
                    while (paidAt[last] - paidAt[first] >= tipFrames)
                        ++first;
                    most = std::max(most, last - first + 1);
                }
                SCOPED_TRACE(fmt::format("line {}, {} slots at speed {}", id, slots, speed));
                // Without this, a crew that stood still would pass the limit below with no payouts
                // at all.
                EXPECT_GE(paidAt.size(), 10u) << "the crew worked";
                EXPECT_LE(most, static_cast<std::size_t>(crew.MostPayoutsWithin(Feedback::earningTipSeconds)));
                line.Destroy();
                RunFrames();
            }
        }
    }
}

TEST_F(Crew, HasAtMostThreeSlotsAndWorksOnWheneverItShrinks)
{
    Staff(1, 7, 1, plenty);
    GameObject& line = Show(1);
    // The waits run from 200 to 499 frames in steps of 13, so that the crew shrinks at a different
    // point of its round each time. The line is kept throughout, so a worker stuck by one shrink
    // would show in the rounds after it.
    for (int frames = 200; frames < 500; frames += 13) {
        Line(1).PorvellCount.Set(7);
        RunFrames(frames);
        ASSERT_EQ(CountWorkers(line), 6);
        Line(1).PorvellCount.Set(1);
        // Leaves time for the smaller crew to settle, so that the gold counted next comes from the
        // one slot that is left.
        RunSeconds(10);
        const double before = Gold();
        RunSeconds(10);
        ASSERT_EQ(CountWorkers(line), 2);
        ASSERT_GT(Gold(), before) << frames;
    }
}

TEST_F(Crew, EachPhaseLastsItsLengthAndNotTheFramesAroundIt)
{
    using enum GeneratorWorker::Status;
    Staff(1, 1, 1, plenty);
    GameObject& line = Show(1);
    GeneratorWorkerData& config = CrewOf(line).Config;
    // Two and a half crew steps: a phase that ended on a frame would take three frames each time.
    const float length = 2.5f * Time::Delta() * config.speedRatio;
    for (float* phase : {&config.inLoadingnTime, &config.inTakeUpTime, &config.inTurningTime, &config.inUnloadingTime,
                         &config.inPutDownTime, &config.outPutDownTime})
        *phase = length;

    // Keeps the length in frames of each finished stay in a status, by side and status. With one
    // slot there is one worker to a side, so the side alone tells whose stay is under way in the
    // map below.
    std::map<std::pair<bool, GeneratorWorker::Status>, std::vector<int>> runs;
    std::map<bool, std::pair<GeneratorWorker::Status, int>> current;
    for (int frame = 0; frame < 120 * Time::framesPerSecond; ++frame) {
        RunFrames();
        for (const GeneratorWorker* worker : line.GetComponentsInChildren<GeneratorWorker>()) {
            auto& [status, run] = current[worker->IsOut];
            if (worker->CurrentStatus() == status) {
                ++run;
                continue;
            }
            // A stay is recorded when the status changes, so the one cut off by the end of the run
            // is left out.
            runs[{worker->IsOut, status}].push_back(run);
            status = worker->CurrentStatus();
            run = 1;
        }
    }
    // The in-worker's cycle goes on from phase to phase without a break, so its phases take two and a half frames
    // on the whole. (The out-worker's starts anew at each package, on a frame.)
    double inFrames = 0, inRuns = 0;
    for (const auto& phase : {std::pair{false, Loading},
                              {false, Takeup},
                              {false, Turning},
                              {false, Unloading},
                              {false, PutDown},
                              {true, PutDown}}) {
        // A phase that was not seen gets an empty list here, which the next check turns into a
        // failure.
        const std::vector<int>& frames = runs[phase];
        ASSERT_GT(frames.size(), 20u) << phase.first << " " << int(phase.second);
        EXPECT_THAT(frames, testing::Each(testing::AllOf(testing::Ge(2), testing::Le(3))));
        if (!phase.first) {
            inFrames += std::reduce(frames.begin(), frames.end(), 0.0);
            inRuns += static_cast<double>(frames.size());
        }
    }
    // Stays of 2, 3, 2 and 3 frames give 10 / 4 = 2.5. If the rest of a frame were lost at each
    // change, the stays would all take 3 and the mean would show it.
    EXPECT_NEAR(inFrames / inRuns, 2.5, 0.1);
}

// Walks that start as the one before go over its steps again; each step must still be the one that the path gives
// from where the worker stood and how it faced.
TEST_F(Crew, EachStepOfAWalkIsTheOneThatThePathGives)
{
    using enum GeneratorWorker::Status;
    // How fast a walking worker turns towards where its path leads.
    constexpr float turnRate = 10;
    for (const auto& [id, speed] : {std::pair{1, 1.f}, {6, 1.49f}, {14, 6.f}}) {
        Staff(id, 3, speed, plenty);
        GameObject& line = Show(id);
        GeneratorWorkerView& crew = CrewOf(line);
        // Values copied before the frame runs, because the worker itself moves on during it.
        struct Before {
            int path;
            GeneratorPath::Anchor anchor;
            Quat heading;
        };
        std::map<const GeneratorWorker*, Before> before;
        int checked = 0;
        for (int frame = 0; frame < 90 * Time::framesPerSecond; ++frame) {
            // Workers that are not walking are dropped, so that an old place is not compared with
            // a later walk.
            for (const GeneratorWorker* worker : line.GetComponentsInChildren<GeneratorWorker>())
                if (worker->CurrentStatus() == Moving)
                    before[worker] = {worker->PathIndex, worker->PathAnchor, worker->GetObject().LocalRotation()};
                else
                    before.erase(worker);
            RunFrames();
            for (const auto& [worker, was] : before) {
                // Only a step along the same walk, from the place of the frame before.
                if (worker->CurrentStatus() != Moving || worker->PathIndex != was.path ||
                    !(was.anchor < worker->PathAnchor))
                    continue;
                // Starts from the old heading because GetPoint takes it by reference and turns it
                // to where the path leads.
                Quat wanted = was.heading;
                const Vec3 position = crew.Pathes()[was.path].GetPoint(worker->PathAnchor, wanted);
                // The worker turns part of the way in a frame: at 60 frames a second the share
                // would be 10 / 60, a sixth.
                const Quat rotation = Slerp(was.heading, wanted, Time::Delta() * turnRate);
                // To the bit.
                const Vec3 shownAt = worker->GetObject().LocalPosition();
                const Quat shownFacing = worker->GetObject().LocalRotation();
                // Comparing the bytes catches a difference in the last digit and even tells 0 from
                // -0.
                ASSERT_EQ(std::memcmp(&shownAt, &position, sizeof(Vec3)), 0) << id << " " << frame;
                ASSERT_EQ(std::memcmp(&shownFacing, &rotation, sizeof(Quat)), 0) << id << " " << frame;
                ++checked;
            }
        }
        // Steps can be skipped above, so a run that compared hardly anything has to fail.
        EXPECT_GT(checked, 10 * Time::framesPerSecond);
        line.Destroy();
        RunFrames();
    }
}

TEST_F(Crew, PilesFollowTheLine)
{
    Staff(1, 2, 1, 0);
    Line(1).CountLevelCount.Set(5);
    const GameObject& model = CrewOf(Show(1)).GetObject();
    const Text& label = *model.Get<GeneratorPileIn>().textCount;
    EXPECT_FALSE(label.GetObject().IsActiveSelf());

    const double infinite = std::numeric_limits<double>::infinity();
    // The number of boxes grows far more slowly than the count: 1 gives 1, 25.9 gives 3 and 1e30
    // gives 12. The 0 expected after the 12 also shows that boxes already out are put away. No
    // frame runs in between, so the pile has to follow within Set.
    for (const auto& [waiting, boxes] :
         {std::pair{25.9, 3}, {1e30, 12}, {1e300, 0}, {1.0, 1}, {infinite, 0}, {0.0, 0}}) {
        Line(1).ToBeSortedCount.Set(waiting);
        EXPECT_EQ(CountBoxes(model.At("InPile")), boxes) << waiting;
    }
    // The last count set was 0, so the label, once shown, stays up over an empty pile.
    EXPECT_TRUE(label.GetObject().IsActiveSelf());
    Line(1).ToBeSortedCount.Set(25.9);
    // The fraction is cut off; rounding would give 26.
    EXPECT_EQ(label.GetText(), "25");

    Line(1).SortedCount.Set(5);
    GameObject& hand = Instantiate(Node("Hand"));
    // The hand gets its copy while 5 packages are still on the pile. After the count drops to 0,
    // the copy must keep its 3 boxes and the place where the pile stood.
    Line(1).ClonePileOut.Emit(hand);
    Line(1).SortedCount.Set(0);
    EXPECT_EQ(CountBoxes(model.At("OutPile")), 0);
    EXPECT_EQ(CountBoxes(hand.Child(0)), 3);
    EXPECT_EQ(hand.Child(0).Position(), model.At("OutPile").Position());
}

TEST_F(Crew, ShowsTheModelOfItsCardOrElseAWorkingOne)
{
    GameObject& line = Show(lockedLine);
    // Runs a frame for the change to take effect and looks the crew up anew, since a new model
    // brings its own.
    const auto model = [&] {
        RunFrames();
        return CrewOf(line).GetObject().name;
    };
    EXPECT_EQ(model(), "Generator15_0");
    DataManager::Instance().AddGold(1e200);
    Line(lockedLine).Unlock();
    EXPECT_EQ(model(), "Generator15_1");

    Card& card = *CardManager::Instance().GetCard(lockedLine);
    // The good name comes first, so the cases after it show that the model goes back to the first
    // level and does not just keep the one before.
    const std::pair<const char*, const char*> cases[] = {
        {"Generator15_4", "Generator15_4"}, {"Nonsense", "Generator15_1"}, {"", "Generator15_1"}};
    for (const auto& [named, shown] : cases) {
        card.Prefab.Set(named);
        EXPECT_EQ(model(), shown);
    }
    ExpectError("No generator prefab: Quellbrook/Prefabs/Generator/Nonsense");

    // A bought line without a card falls back to the first level's model too.
    CardManager::Instance().cards.erase(2);
    EXPECT_EQ(CrewOf(Show(2)).GetObject().name, "Generator2_1");
}

TEST_F(Crew, ATapOpensTheLineOrOffersToBuildIt)
{
    // Stands in for the real panels and keeps the last one opened with its data, so that a tap can
    // be checked without any user interface.
    struct Opened : Panels {
        void OpenPanel(PanelType type, std::any data) override { last = {type, std::move(data)}; }
        void PushPanel(PanelType, std::any) override {}
        bool HasPopup() const override { return false; }
        std::pair<PanelType, std::any> last;
    } panels;
    Port<Panels>::Provide(scope, panels);

    Show(3).Get<GeneratorView>().MouseUp();
    EXPECT_EQ(panels.last.first, PanelType::GeneratorPanel);
    // The cast throws if the data is anything but an int, so the type is checked along with the
    // id.
    EXPECT_EQ(std::any_cast<int>(panels.last.second), 3);
    Show(lockedLine).Get<GeneratorView>().MouseUp();
    EXPECT_EQ(panels.last.first, PanelType::BuildingPanel);
}

} // namespace
} // namespace qb
