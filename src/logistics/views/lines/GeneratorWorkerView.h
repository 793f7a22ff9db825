#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "logistics/views/lines/GeneratorConveyor.h"
#include "logistics/views/lines/GeneratorWorker.h"
#include "logistics/views/lines/GeneratorWorkerData.h"

namespace qb {

class Generator;

// Runs the crew of one line, and so paces its income. Each slot has an in-worker, who takes parcels from the in pile
// to the machine's conveyor, and an out-worker, who takes the package from the conveyor's end, where the line pays
// for it, to the out pile. It sits on the root of a line model.
class GeneratorWorkerView : public Component {
public:
    // The order of a model's paths: these two, which all in-workers share, and then two for each out-worker.
    static constexpr int inCarryPath = 0;
    static constexpr int inReturnPath = 1;
    static constexpr int OutCarryPath(int slot) { return 2 * slot + 2; }
    static constexpr int OutReturnPath(int slot) { return 2 * slot + 3; }
    static constexpr int maxSlots = 3;

    void OnCreate() override;
    void Initialize(Generator& newLine);
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    // Tells the line how long a work cycle takes in this model, which fixes the rate that the line reckons with.
    void UpdateRoundingTime(Generator& measured) const;
    void ResetWorkerCount(int count);
    void UpdateSpeed(float speed);
    void MachineUpgrade();
    void WorkerUpgrade();
    std::vector<GeneratorPath::Path>& Pathes() const { return generatorPath->pathes; }

    // A locked model has no crew, and needs none of the rest.
    bool locked = false;
    Prefab prefabWorker;
    Ref<GeneratorPath> generatorPath;
    GeneratorWorkerData Config;
    // What the crew carries when nobody has set CreatePackage.
    std::vector<Prefab> inPackagePrefabs;

    std::function<GameObject&()> CreatePackage;
    // Every template that CreatePackage may spawn from. Each holder of a package that the line gains, a hand or a
    // place on the belt, claims one of each, and of what the belt turns them into, from the pool beforehand, so that
    // the crew's work never builds a package.
    std::vector<Prefab> packageTemplates;
    // A package that stands for so many parcels has reached this out-worker.
    std::function<void(double count, GeneratorWorker& outWorker)> SortingEnd;
    // The most payouts that can fall within so many seconds at the crew's present size and speed.
    int MostPayoutsWithin(float seconds) const;
    // The crew has grown, shrunk or changed its pace.
    Event<> CrewChanged;

    // What the crew asks of its line, and what it knows of it. Initialize connects them.
    Subject<std::function<void(double taken)>> DecreaseToBeSortedCount;
    Subject<> IncreaseSortedCount;
    double ToBeSortedCount = 0;
    Reactive<int> WorkerCount{0};
    Reactive<float> Speed{1};

private:
    void AttachPathEnds();
    void AddSlot();
    void RemoveSlot();
    GeneratorWorker& Hire(int slot, int carryPath, int returnPath);
    GameObject* CreatePackageForTest();
    void ClaimPackages(int holders);
    // An in-worker's crew seconds at the pile, and for a round that waits for nothing.
    float AtPileSeconds() const;
    float RoundSeconds() const;
    GeneratorPath::Path& PathOf(const GeneratorWorker& worker) const { return Pathes()[worker.PathIndex]; }

    // Each step spends crew seconds on the worker's present phase and answers what is left of them once that phase has
    // ended; a worker who waits, or is still in the phase, takes all.
    template <class Step>
    void Spend(GeneratorWorker& worker, Step step);
    float StepInWorker(GeneratorWorker& worker, float left);
    float StepOutWorker(GeneratorWorker& worker, float left);
    float WaitAtPile(GeneratorWorker& worker, float left);
    float Walk(GeneratorWorker& worker, float distance);
    void JoinQueue(GeneratorWorker& worker, GeneratorPath::Path& path);
    void Arrive(GeneratorWorker& worker, GeneratorWorker::Status status);

    void OnInReturnEnd(GeneratorWorker& worker);
    void OnInLoadigEnd(GeneratorWorker& worker);
    void OnInWorkerTurningEnd(GeneratorWorker& worker);
    void OnInCarryEnd(GeneratorWorker& worker);
    void OnInPutDownEnd(GeneratorWorker& worker);
    void OnBeforeConveyorEnd(int lane);
    void OnConveyorEnd(Animator& copy, int lane);
    void OnOutTakeUpEnd(GeneratorWorker& worker);
    void OnOutCarryEnd(GeneratorWorker& worker);
    void OnOutPutDownEnd(GeneratorWorker& worker);
    void OnOutReturnEnd(GeneratorWorker& worker);

    Ref<GeneratorConveyor> generatorConveyor;
    Vec3 modelScale{1};
    Tween scaleTween;
    std::vector<Ref<GeneratorWorker>> inWorkers;
    std::vector<Ref<GeneratorWorker>> outWorkers;
    bool tutorialLock = false;
    int holdersClaimed = 0; // for each of the package templates

    float realSpeed = 1;
    float inWorkerSpeed = 1;
    float outWorkerSpeed = 1;
    float conveyorSpeed = 1;
    float deltaTime = 0; // this frame's crew seconds
};

} // namespace qb
