#include "logistics/views/lines/GeneratorView.h"

#include "core/data/SceneManager.h"
#include "core/foundation/BigString.h"
#include "core/ports/Feedback.h"
#include "core/ports/Panels.h"
#include "economy/CardManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Text.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/scene/FocusPlane.h"
#include "logistics/views/PackageArt.h"
#include "logistics/views/lines/GeneratorWorkerView.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

std::string ScenePrefabPath(std::string_view name)
{
    return fmt::format("Quellbrook{}/Prefabs/{}", SceneManager::Instance().resourceId, name);
}

Prefab FindModel(int lineId, const std::string& modelName)
{
    if (!modelName.empty()) {
        const std::string path = ScenePrefabPath("Generator/" + modelName);
        if (const Prefab model = Prefab::Find(path))
            return model;
        Log::Error("No generator prefab: {}", path);
    }
    const Prefab first = Prefab::Find(ScenePrefabPath(fmt::format("Generator/Generator{}_1", lineId)));
    return first ? first : Prefab::Load(ScenePrefabPath("Generator/Generator1_1"));
}

} // namespace

void GeneratorView::Initialize(int lineId, GameObject& worldUi)
{
    id = lineId;
    uiRoot = worldUi;
    flyTipsPrefab = Prefab::Load(ScenePrefabPath("FlyGold"));
    generator = GeneratorManager::Instance().GetGenerator(id);
    textGenId->SetText(std::to_string(id));

    const auto showModel = [this](const std::string& cardModel, bool unlocked) {
        CreateGeneratorModel(unlocked ? cardModel : fmt::format("Generator{}_0", id));
    };
    if (const Card* card = CardManager::Instance().GetCard(id))
        CombineLatest(*this, showModel, card->Prefab, generator->Unlocked);
    else
        generator->Unlocked.Subscribe(*this, [showModel](bool unlocked) { showModel({}, unlocked); });

    generator->CountLevel.OnChange(*this, [this] {
        upgradeEffect->Play();
        workerView->MachineUpgrade();
    });
}

void GeneratorView::CreateGeneratorModel(const std::string& modelName)
{
    if (workerView) {
        workerView->GetObject().SetActive(false);
        workerView->GetObject().Destroy();
    }
    workerView = Instantiate(FindModel(id, modelName), &GetObject()).Get<GeneratorWorkerView>();
    workerView->CreatePackage = [this]() -> GameObject& { return CreatePackage(); };
    workerView->packageTemplates = EveryPackageArt(id, PackageArtOn::Line);
    workerView->SortingEnd = std::bind_front(&GeneratorView::Pay, this);
    workerView->CrewChanged.Subscribe(*this, [this] { ClaimTips(); });
    workerView->Initialize(*generator);
}

// The tips that the line's payouts can have on screen at once wait in the pool beforehand. A tip outlives a crew that
// slows down or a model that gives way to another, so the line keeps the most that it has needed.
void GeneratorView::ClaimTips()
{
    const int most = workerView->MostPayoutsWithin(Feedback::earningTipSeconds);
    if (most > tipsClaimed)
        ObjectPool::Reserve(flyTipsPrefab, most - std::exchange(tipsClaimed, most), uiRoot.Get());
}

void GeneratorView::OnDestroy()
{
    ObjectPool::Reserve(flyTipsPrefab, -tipsClaimed);
}

void GeneratorView::Pay(double count, GeneratorWorker& outWorker)
{
    // The scene outlasts its lines for a moment when the record is loaded anew.
    if (!generator)
        return;
    const double amount = generator->SortingEnd(count);
    outWorker.Earning();

    // Most payouts happen out of sight; their tips are not made.
    const Vec3 position = outWorker.GetObject().Position();
    if (!Feedback::ShowsEarningTip(position))
        return;
    GameObject& tip = ObjectPool::Spawn(flyTipsPrefab, uiRoot.Get());
    tip.Get<Text>("Text").SetText("+" + BigString::ToString(amount));
    Feedback::EarningTip(*uiRoot, position, tip, ObjectPool::Release);
}

GameObject& GeneratorView::CreatePackage() const
{
    return CreatePackage(id, ConveyorManager::Instance().GetBoxId(id));
}

GameObject& GeneratorView::CreatePackage(int lineId, int boxId)
{
    return SpawnPackageArt(lineId, boxId, PackageArtOn::Line);
}

void GeneratorView::MouseUp()
{
    if (generator->Unlocked.Get()) {
        Panels::Open(PanelType::GeneratorPanel, id);
        return;
    }
    Panels::Open(PanelType::BuildingPanel);
    DataAnalysis::TraceEvent(analytics::BuildingHUDIconTap{});
}

void GeneratorView::SetFocus()
{
    // A line's patch lies among others of its colour, so it shines a little brighter.
    constexpr float lineBrightness = 0.6f;
    focusPlane->Show(lineBrightness);
}

void GeneratorView::UnFocus()
{
    focusPlane->Hide();
}

} // namespace qb
