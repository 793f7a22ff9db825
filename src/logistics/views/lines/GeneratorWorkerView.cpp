#include "logistics/views/lines/GeneratorWorkerView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/views/lines/GeneratorPile.h"

#include <algorithm>

namespace qb {
namespace {

using enum GeneratorWorker::Status;

constexpr float carryTurnRate = 5;
constexpr float upgradePunch = 0.03f;
constexpr float upgradePunchSeconds = 0.1f;
constexpr int upgradePunchVibrato = 3;

// A worker can pass through this many phases in one frame, however long the frame.
constexpr int mostPhasesInAStep = 16;

// Whether a phase ends as its timer reaches its length, or only once the timer has passed it.
enum class Ends { Reaching, Passing };

// Spends the crew time that is left of this frame on a phase. Once the phase has run out, its timer starts anew, the
// answer is true and `left` is what the phase did not need, for the next one; otherwise the phase has taken it all.
bool RunsOut(float& timer, float& left, float length, Ends ends = Ends::Reaching)
{
    timer += left;
    if (ends == Ends::Reaching ? timer < length : timer <= length) {
        left = 0;
        return false;
    }
    left = timer - length;
    timer = 0;
    return true;
}

} // namespace

void GeneratorWorkerView::OnCreate()
{
    generatorConveyor = GetObject().GetComponentInChildren<GeneratorConveyor>();
    if (generatorConveyor)
        modelScale = generatorConveyor->GetObject().LocalScale();
}

void GeneratorWorkerView::Initialize(Generator& newLine)
{
    if (auto* pileIn = GetObject().GetComponent<GeneratorPileIn>())
        pileIn->Initialize(newLine);
    if (auto* pileOut = GetObject().GetComponent<GeneratorPileOut>())
        pileOut->Initialize(newLine);

    const Ref<Generator> line = newLine;
    line->ToBeSortedCount.Subscribe(*this, [this](double waiting) { ToBeSortedCount = waiting; });
    line->PorvellCount.Subscribe(*this, [this](int slots) { WorkerCount.Set(slots); });
    line->TimeLevelSpeed.Subscribe(*this, [this](float speed) { Speed.Set(speed); });
    line->TimeLevelSpeed.OnChange(*this, [this] { WorkerUpgrade(); });
    line->ToturialLock.Subscribe(*this, [this](bool held) { tutorialLock = held; });
    // The line is their owner, as it may go first when the record is loaded anew.
    DecreaseToBeSortedCount.Subscribe(
        newLine, [line](const std::function<void(double)>& answer) { answer(line->SortingBegin()); });
    IncreaseSortedCount.Subscribe(newLine, [line] { line->AddSortedCount(); });

    if (!locked)
        UpdateRoundingTime(newLine);
}

float GeneratorWorkerView::AtPileSeconds() const
{
    return Config.inLoadingnTime + Config.inTakeUpTime + Config.inTurningTime;
}

float GeneratorWorkerView::RoundSeconds() const
{
    const float walk = Pathes().at(inCarryPath).TotalDistance() + Pathes().at(inReturnPath).TotalDistance();
    const float atMachine = Config.inUnloadingTime + Config.inPutDownTime;
    return walk / Config.inWorkerSpeedRatio + AtPileSeconds() + atMachine;
}

void GeneratorWorkerView::UpdateRoundingTime(Generator& measured) const
{
    measured.RoundTime.Set(RoundSeconds() / Config.speedRatio);
    measured.LoadingQueueTime.Set(AtPileSeconds() / Config.speedRatio);
    GeneratorManager::Instance().SaveCache();
}

void GeneratorWorkerView::OnStart()
{
    if (locked)
        return;
    AttachPathEnds();
    if (generatorConveyor) {
        generatorConveyor->OnBeforeConveyorEnd.Subscribe(
            *this, [this](Ref<Animator>, int lane) { OnBeforeConveyorEnd(lane); });
        generatorConveyor->OnConveyorEnd.Subscribe(
            *this, [this](Ref<Animator> copy, int lane) { OnConveyorEnd(*copy, lane); });
    }
    // One more than the holders, for the moment in which the belt swaps a package for the one that it turns into.
    ClaimPackages(1);
    if (generatorConveyor)
        generatorConveyor->OnCopyMade.Subscribe(*this, [this] { ClaimPackages(1); });
    WorkerCount.Subscribe(*this, [this](int count) { ResetWorkerCount(count); });
    Speed.Subscribe(*this, [this](float speed) { UpdateSpeed(speed); });
}

void GeneratorWorkerView::AttachPathEnds()
{
    if (std::ssize(Pathes()) <= OutReturnPath(maxSlots - 1))
        return;
    Pathes()[inCarryPath].onPathEnd = std::bind_front(&GeneratorWorkerView::OnInCarryEnd, this);
    Pathes()[inReturnPath].onPathEnd = std::bind_front(&GeneratorWorkerView::OnInReturnEnd, this);
    for (int slot = 0; slot < maxSlots; ++slot) {
        Pathes()[OutCarryPath(slot)].onPathEnd = std::bind_front(&GeneratorWorkerView::OnOutCarryEnd, this);
        Pathes()[OutReturnPath(slot)].onPathEnd = std::bind_front(&GeneratorWorkerView::OnOutReturnEnd, this);
    }
}

void GeneratorWorkerView::ResetWorkerCount(int count)
{
    const int slotsWithPaths = static_cast<int>(Pathes().size()) / 2 - 1;
    const int slots = std::max(std::min({count, slotsWithPaths, maxSlots}), 0);
    while (std::ssize(inWorkers) < slots)
        AddSlot();
    while (std::ssize(inWorkers) > slots)
        RemoveSlot();
    CrewChanged.Raise();
}

GeneratorWorker& GeneratorWorkerView::Hire(int slot, int carryPath, int returnPath)
{
    auto& worker = Instantiate(prefabWorker, &GetObject()).Get<GeneratorWorker>();
    worker.Index = slot;
    worker.PathCarry = carryPath;
    worker.PathReturn = returnPath;
    worker.StartPath(returnPath);
    worker.UpdateMovingStatus(PathOf(worker), worker.PathAnchor);
    return worker;
}

void GeneratorWorkerView::OnDestroy()
{
    // A model that gives way to another, as a card rises, leaves its packages to the next.
    ClaimPackages(-holdersClaimed);
}

void GeneratorWorkerView::ClaimPackages(int holders)
{
    holdersClaimed += holders;
    for (const Prefab& prefab : CreatePackage ? packageTemplates : inPackagePrefabs)
        ObjectPool::Reserve(prefab, holders);
    if (generatorConveyor)
        for (const Prefab& prefab : generatorConveyor->SlotTemplates())
            ObjectPool::Reserve(prefab, holders);
}

void GeneratorWorkerView::AddSlot()
{
    // The new in-worker's hands and the new out-worker's.
    ClaimPackages(2);
    const int slot = static_cast<int>(inWorkers.size());
    GeneratorWorker& inWorker = Hire(slot, inCarryPath, inReturnPath);
    inWorker.SetSpeed(inWorkerSpeed);
    inWorkers.emplace_back(inWorker);

    GeneratorWorker& outWorker = Hire(slot, OutCarryPath(slot), OutReturnPath(slot));
    outWorker.IsOut = true;
    outWorker.SetSpeed(outWorkerSpeed);
    outWorkers.emplace_back(outWorker);
    // The coins stay where they were earned while the worker walks on.
    GameObject& coins = outWorker.earningEffect->GetObject();
    coins.SetParent(&GetObject());
    coins.SetActive(true);
}

void GeneratorWorkerView::RemoveSlot()
{
    GeneratorWorker& leaving = *inWorkers.back();
    if (leaving.IsPaused()) {
        // Only the head of a queue ever clears it, so it must not leave the others waiting.
        if (leaving.CurrentStatus() == Moving)
            PathOf(leaving).pauseAnchor = leaving.PathAnchor;
        else
            PathOf(leaving).ResetPause();
    }
    for (auto* workers : {&inWorkers, &outWorkers}) {
        workers->back()->GetObject().Destroy();
        workers->pop_back();
    }
}

void GeneratorWorkerView::UpdateSpeed(float speed)
{
    realSpeed = Config.speedRatio * speed;
    inWorkerSpeed = Config.inWorkerSpeedRatio * realSpeed;
    outWorkerSpeed = Config.outWorkerSpeedRatio * realSpeed;
    conveyorSpeed = Config.conveyorSpeedRatio * realSpeed;
    if (generatorConveyor)
        generatorConveyor->SetSpeed(conveyorSpeed);
    for (const Ref<GeneratorWorker>& worker : inWorkers)
        worker->SetSpeed(inWorkerSpeed);
    for (const Ref<GeneratorWorker>& worker : outWorkers)
        worker->SetSpeed(outWorkerSpeed);
    CrewChanged.Raise();
}

// A lane's packages come from its in-worker, who brings at most one a round, and each pays as it leaves the belt. The
// belt starts and ends them on frames, so two may end up to a frame closer than they were brought, and the span over
// which they are counted may take a frame more at either end. However fast the pace, a worker goes round no more often
// than the phases that it may pass through in a frame allow.
int GeneratorWorkerView::MostPayoutsWithin(float seconds) const
{
    // The walk back, loading, taking up, turning, the walk there, unloading and putting down: a frame's phases hold the
    // end of one round and two more at most.
    constexpr int phasesInARound = 7;
    constexpr int mostRoundsInAStep = mostPhasesInAStep / phasesInARound + 1;
    const float span = seconds + 2 * Time::Delta();
    const auto mostInSpan = static_cast<float>((static_cast<int>(span / Time::Delta()) + 1) * mostRoundsInAStep);
    // The pace that the line has set, which the crew may not have taken up yet as it is hired.
    const float apart = RoundSeconds() / (Config.speedRatio * Speed.Get()) - Time::Delta();
    const float perLane = apart > 0 ? std::min(span / apart + 1, mostInSpan) : mostInSpan;
    return static_cast<int>(inWorkers.size()) * static_cast<int>(perLane);
}

void GeneratorWorkerView::MachineUpgrade()
{
    if (!generatorConveyor)
        return;
    GameObject& machine = generatorConveyor->GetObject();
    scaleTween.Complete();
    machine.SetLocalScale(modelScale);
    scaleTween = tween::PunchScale(machine, modelScale * upgradePunch, upgradePunchSeconds, upgradePunchVibrato)
                     .OnComplete([&machine, rest = modelScale] { machine.SetLocalScale(rest); });
}

void GeneratorWorkerView::WorkerUpgrade()
{
    for (const auto* workers : {&inWorkers, &outWorkers})
        for (const Ref<GeneratorWorker>& worker : *workers)
            worker->Upgrade();
}

GameObject* GeneratorWorkerView::CreatePackageForTest()
{
    if (inPackagePrefabs.empty()) {
        Log::Error("没有配置测试的入口货物, 属性: inPackagePrefabs");
        return nullptr;
    }
    return &ObjectPool::Spawn(Random::Pick(inPackagePrefabs), &GetObject());
}

// Every worker spends the whole of the frame's crew time: what one phase did not need goes to the next, so that a
// cycle lasts as long as its phases add up to, whatever the frames.
template <class Step>
void GeneratorWorkerView::Spend(GeneratorWorker& worker, Step step)
{
    const Ref<GeneratorWorker> alive = worker;
    float left = deltaTime;
    for (int phases = 0; left > 0 && alive && phases < mostPhasesInAStep; ++phases)
        left = step(worker, left);
}

void GeneratorWorkerView::Update()
{
    deltaTime = Time::Delta() * realSpeed;
    for (std::size_t slot = inWorkers.size(); slot-- > 0;)
        Spend(*inWorkers[slot], [this](GeneratorWorker& worker, float left) { return StepInWorker(worker, left); });
    for (std::size_t slot = outWorkers.size(); slot-- > 0;)
        Spend(*outWorkers[slot], [this](GeneratorWorker& worker, float left) { return StepOutWorker(worker, left); });
}

float GeneratorWorkerView::StepInWorker(GeneratorWorker& worker, float left)
{
    GameObject& body = worker.GetObject();
    switch (worker.CurrentStatus()) {
    case Moving:
        return Walk(worker, left * Config.inWorkerSpeedRatio) / Config.inWorkerSpeedRatio;
    case Loading:
        return WaitAtPile(worker, left);
    case Takeup:
        if (!worker.Package())
            worker.SetPackage(CreatePackage ? &CreatePackage() : CreatePackageForTest());
        if (RunsOut(worker.PhaseTime, left, Config.inTakeUpTime))
            worker.SetCurrentStatus(Turning);
        return left;
    case Turning: {
        const float turned = left;
        const bool ends = RunsOut(worker.PhaseTime, left, Config.inTurningTime, Ends::Passing);
        body.SetLocalRotation(Slerp(body.LocalRotation(), Config.carryTurn, (turned - left) * carryTurnRate));
        if (ends)
            OnInWorkerTurningEnd(worker);
        return left;
    }
    case Unloading:
        if (RunsOut(worker.PhaseTime, left, Config.inUnloadingTime, Ends::Passing))
            worker.SetCurrentStatus(PutDown);
        return left;
    case PutDown:
        if (RunsOut(worker.PhaseTime, left, Config.inPutDownTime, Ends::Passing))
            OnInPutDownEnd(worker);
        return left;
    }
    return 0;
}

float GeneratorWorkerView::StepOutWorker(GeneratorWorker& worker, float left)
{
    switch (worker.CurrentStatus()) {
    case Moving:
        return Walk(worker, left * Config.outWorkerSpeedRatio) / Config.outWorkerSpeedRatio;
    case Loading:
        worker.UpdateIdle();
        return 0;
    case Takeup:
        if (RunsOut(worker.PhaseTime, left, Config.outTakeUpTime))
            OnOutTakeUpEnd(worker);
        return left;
    case Turning:
        return 0;
    case Unloading:
        worker.SetCurrentStatus(PutDown);
        return left;
    case PutDown:
        if (RunsOut(worker.PhaseTime, left, Config.outPutDownTime, Ends::Passing))
            OnOutPutDownEnd(worker);
        return left;
    }
    return 0;
}

float GeneratorWorkerView::WaitAtPile(GeneratorWorker& worker, float left)
{
    if (tutorialLock) {
        worker.PhaseTime = 0;
        return 0;
    }
    if (ToBeSortedCount <= 0) {
        worker.UpdateIdle();
        worker.PhaseTime = 0;
        return 0;
    }
    if (RunsOut(worker.PhaseTime, left, Config.inLoadingnTime))
        OnInLoadigEnd(worker);
    return left;
}

// Answers how much of the distance is left once the worker has reached the end of its path, or 0 when it walks on or
// waits in the queue.
float GeneratorWorkerView::Walk(GeneratorWorker& worker, float distance)
{
    GeneratorPath::Path& path = PathOf(worker);
    if (path.IsPastPause(worker.PathAnchor)) {
        if (!worker.IsPaused())
            JoinQueue(worker, path);
        return 0;
    }
    GeneratorPath::Anchor anchor = worker.PathAnchor;
    float overrun = 0;
    const bool arrived = path.Move(anchor, distance, &overrun);
    // One who would walk past the end of the queue stops there.
    if (path.IsPastPause(anchor)) {
        JoinQueue(worker, path);
        return 0;
    }
    worker.PathAnchor = anchor;
    worker.SetPause(arrived);
    worker.UpdateMovingStatus(path, worker.PathAnchor);
    if (!arrived)
        return 0;
    if (path.onPathEnd)
        path.onPathEnd(worker);
    return overrun;
}

void GeneratorWorkerView::JoinQueue(GeneratorWorker& worker, GeneratorPath::Path& path)
{
    worker.PathAnchor = path.pauseAnchor;
    worker.UpdateMovingStatus(path, worker.PathAnchor);
    path.AppendPause();
    worker.SetPause(true);
}

void GeneratorWorkerView::Arrive(GeneratorWorker& worker, GeneratorWorker::Status status)
{
    worker.SetCurrentStatus(status);
    worker.GetObject().SetLocalRotation(PathOf(worker).Tail().rotation);
}

void GeneratorWorkerView::OnInReturnEnd(GeneratorWorker& worker)
{
    PathOf(worker).AppendPause();
    Arrive(worker, Loading);
}

void GeneratorWorkerView::OnInLoadigEnd(GeneratorWorker& worker)
{
    worker.SetCurrentStatus(Takeup);
    worker.PackageCount = 0;
    DecreaseToBeSortedCount.Emit([&worker](double taken) { worker.PackageCount = taken; });
}

void GeneratorWorkerView::OnInWorkerTurningEnd(GeneratorWorker& worker)
{
    PathOf(worker).ResetPause();
    worker.StartPath(worker.PathCarry);
}

void GeneratorWorkerView::OnInCarryEnd(GeneratorWorker& worker)
{
    PathOf(worker).AppendPause();
    Arrive(worker, Unloading);
}

void GeneratorWorkerView::OnInPutDownEnd(GeneratorWorker& worker)
{
    PathOf(worker).ResetPause();
    worker.StartPath(worker.PathReturn);
    generatorConveyor->ActiveOne(worker.Index, worker.HandOverPackage(), worker.PackageCount);
}

void GeneratorWorkerView::OnBeforeConveyorEnd(int lane)
{
    if (lane >= std::ssize(outWorkers))
        return;
    outWorkers[lane]->SetCurrentStatus(Takeup);
    outWorkers[lane]->PhaseTime = 0;
}

void GeneratorWorkerView::OnConveyorEnd(Animator& copy, int lane)
{
    if (lane >= std::ssize(outWorkers))
        return;
    GeneratorWorker& worker = *outWorkers[lane];
    double count = 0;
    worker.SetPackage(generatorConveyor->GetPackage(copy, count));
    copy.GetObject().SetActive(false);
    if (SortingEnd)
        SortingEnd(count, worker);
}

void GeneratorWorkerView::OnOutTakeUpEnd(GeneratorWorker& worker)
{
    worker.StartPath(worker.PathCarry);
}

void GeneratorWorkerView::OnOutCarryEnd(GeneratorWorker& worker)
{
    Arrive(worker, Unloading);
}

void GeneratorWorkerView::OnOutPutDownEnd(GeneratorWorker& worker)
{
    worker.StartPath(worker.PathReturn);
    worker.SetPackage(nullptr);
    IncreaseSortedCount.Emit();
}

void GeneratorWorkerView::OnOutReturnEnd(GeneratorWorker& worker)
{
    Arrive(worker, Loading);
}

} // namespace qb
