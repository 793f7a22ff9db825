/*
 * Puts the bag on the map and takes it off as the manager's Valid turns true or false, and shows a
 * tip with the gold when OnClaim is raised. A tap on the bag only asks the manager to claim; the
 * view itself removes nothing and pays nothing. InitializeBonusItem loads both templates before it
 * subscribes, since the handlers use them.
 */
#include "logistics/scene/BonusCoinsDrop.h"

#include "core/foundation/BigString.h"
#include "core/ports/Feedback.h"
#include "core/ports/Sounds.h"
#include "economy/BonusCoinsManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "logistics/scene/Map.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

constexpr const char* itemName = "BonusCoinsItem";

} // namespace

void BonusCoinsItemView::Initialize()
{
    constexpr float hopSeconds = 3;
    constexpr int vibrato = 3;
    constexpr float elasticity = 0.8f;
    GameObject& bag = GetObject();
    // One round takes 7 seconds: both punches together for 3, then the turn for 4. The turn is 720
    // degrees, two whole turns, so the bag ends as it began and the loop restarts without a jump.
    Sequence(*this)
        .Append(tween::PunchPosition(bag, axis::up, hopSeconds, vibrato, elasticity))
        .Join(tween::PunchScale(bag, Vec3(0.3f), hopSeconds, vibrato, elasticity))
        .Append(tween::Rotate(bag, EulerAngles(bag.LocalRotation()) + Vec3(0, 720, 0), 4, Ease::InOutSine))
        .Loop();
}

void BonusCoinsItemView::MouseUp()
{
    BonusCoinsManager::Instance().ClaimPrize();
}

void BonusCoinsDrop::InitializeBonusItem()
{
    tipPrefab = Map::LoadScenePrefab("FlyGold");
    // A prize is claimed once before the next is dropped, so its tip shows alone.
    ObjectPool::Reserve(tipPrefab, 1, GetObject().Get<Map>().uiRoot.Get());
    itemPrefab = Map::LoadScenePrefab(itemName);
    // Measured once on a built template, so that ShowClaim needs no bag on the map to place its
    // tip.
    tipPosition = itemPrefab.Build()->At("Root").Position();

    BonusCoinsManager& coins = BonusCoinsManager::Instance();
    coins.Valid.Subscribe(*this, [this](bool valid) { valid ? CreatePrizeItem() : DestroyPrizeItem(); });
    coins.OnClaim.Subscribe(*this, [this](double gold) { ShowClaim(gold); });
}

void BonusCoinsDrop::CreatePrizeItem()
{
    Map& map = GetObject().Get<Map>();
    auto& view = Instantiate(itemPrefab, map.content.Get()).At("Root").AddComponent<BonusCoinsItemView>();
    map.AddItem(itemName, view);
    view.Initialize();
    DataAnalysis::TraceEvent(analytics::BonusCoinsShow{});
}

void BonusCoinsDrop::DestroyPrizeItem()
{
    Map& map = GetObject().Get<Map>();
    // Null when no bag is on the map, and then there is nothing to take away.
    const MapItemView* view = map.FindItem(itemName);
    if (!view)
        return;
    map.RemoveItem(itemName);
    if (auto* burst = view->GetObject().GetComponentInChildren<ParticleSystem>()) {
        // The burst is a child of the bag and would be destroyed with it, so it moves out first
        // and goes by itself once its effect has played.
        burst->GetObject().SetParent(map.content.Get());
        burst->Play();
        burst->GetObject().DestroyAfter(burst->effect.duration);
    }
    // The view sits on "Root", so its parent is the whole object that CreatePrizeItem made.
    view->GetObject().Parent()->Destroy();
}

void BonusCoinsDrop::ShowClaim(double gold)
{
    Sounds::Play("sound_ui_add_cash");
    GameObject& tip = ObjectPool::Spawn(tipPrefab);
    tip.Get<Text>("Text").SetText("+" + BigString::ToString(gold));
    Feedback::EarningTip(*GetObject().Get<Map>().uiRoot, tipPosition, tip, ObjectPool::Release);
    DataAnalysis::TraceEvent(analytics::BonusCoinsClaim{});
}

} // namespace qb
