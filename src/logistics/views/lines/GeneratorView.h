#pragma once

#include "engine/scene/Prefab.h"
#include "logistics/scene/MapItemView.h"

namespace qb {

class FocusPlane;
class Generator;
class GeneratorWorker;
class GeneratorWorkerView;
class ParticleSystem;
class Text;

// A sorting line on the map. It shows the line's number and the model that its card has earned, or the empty plot
// while it is locked; it has the line pay for what the crew packs, and opens the line's panel when it is tapped.
class GeneratorView : public MapItemView {
public:
    void Initialize(int lineId, GameObject& worldUi);

    // A parcel of the line's goods from the pool, in a box drawn by chance or in the one given.
    GameObject& CreatePackage() const;
    static GameObject& CreatePackage(int lineId, int boxId);

    int Id() const { return id; }

    void MouseUp() override;
    void SetFocus() override;
    void UnFocus() override;
    void OnDestroy() override;

    Ref<Text> textGenId;
    Ref<ParticleSystem> upgradeEffect;
    Ref<FocusPlane> focusPlane;

private:
    // A name that is empty or has no template gives the line's first model.
    void CreateGeneratorModel(const std::string& modelName);
    void Pay(double count, GeneratorWorker& outWorker);
    void ClaimTips();

    int id = 0;
    Prefab flyTipsPrefab;
    int tipsClaimed = 0;
    Ref<Generator> generator;
    Ref<GeneratorWorkerView> workerView;
};

} // namespace qb
