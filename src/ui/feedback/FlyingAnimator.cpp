/*
 * Flies rewards from their source to a HUD icon, and raises earning tips over points of the world.
 * PlayEffect and PlayMuted turn the callback into an owed reward and hand it to FlyCloud, which
 * spawns a burst and a cloud; Show sends the caller's own object instead. Both ways meet in
 * FlyToIcon, whose timer shakes the icon and then runs the landing callback. The tables of
 * flights, icons and shakes share one index, taken from FlyTarget. Earning tips take a separate
 * path, and are checked against the screen and the HUD before they are shown.
 */
#include "ui/feedback/FlyingAnimator.h"

#include "core/data/SceneManager.h"
#include "core/ports/Sounds.h"
#include "economy/OwedRewards.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Text.h"
#include "ui/feedback/GameToast.h"
#include "ui/feedback/NumParticleBase.h"
#include "ui/hud/MainUI.h"

#include <fmt/core.h>

#include <algorithm>

namespace qb {
namespace {

// Serves both as the burst of boxes and cards and as the flash where a cloud lands.
constexpr std::string_view boomEffect = "fx_UIboom_addRes";
constexpr double burstSeconds = 1.5;
// No shorter than the longest life of a cloud's pieces, 1 second, so they run out before their
// object is destroyed.
constexpr double landingSeconds = 1;
// How high above its point an earning tip ends.
constexpr float earningTipRise = 6;

// The effects and sounds of one kind of reward.
struct Flight {
    std::string_view burst, cloud, startSound, landingSound;
};

// The order must follow the values of FlyTarget, since IndexOf is a plain cast. An empty sound is
// skipped by PlayIfAny.
constexpr std::array<Flight, 5> flights{{
    {"fx_UImoney", "UI_AddMoney", "sound_add_much_cash", "sound_ui_add_gem"},
    {"fx_UIdiamond_few", "UI_AddDiamond_few", "sound_add_few_gems", "sound_ui_add_gem"},
    {boomEffect, "UI_AddBox1", "sound_add_few_gems", "sound_ui_add_gem"},
    {boomEffect, "UI_AddBox2", "sound_add_few_gems", "sound_ui_add_gem"},
    {boomEffect, "UI_AddCard", {}, {}},
}};

// None, like any number that names no kind, gives an index past the tables.
std::size_t IndexOf(FlyTarget target)
{
    return static_cast<std::size_t>(target);
}

void PlayIfAny(std::string_view sound)
{
    if (!sound.empty())
        Sounds::Play(sound);
}

// Takes sources on a canvas and plain objects of the world alike.
Vec3 LaidOutPosition(const GameObject& object)
{
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->WorldPosition() : object.Position();
}

void SetOutline(const GameObject& tip, bool enabled)
{
    if (Text* text = tip.GetComponentInChildren<Text>())
        text->outline.enabled = enabled;
}

// Looks through the HUD's bars for a button or other touchable part that meets a box of the screen.
class HudCover final : public CanvasWalk {
public:
    HudCover(const GameObject& root, const Rect& box) : root(root), box(box) {}

    bool covered = false;

private:
    bool Visit(GameObject& object, const Rect& rect, const UiContext& context) override
    {
        // Once something covers the box the rest of the walk has nothing to add. A part that
        // blocks no raycasts, or is destroyed, is passed over.
        if (covered || !context.blocksRaycasts || object.IsDestroyed())
            return false;
        if (&object == &root)
            return true;
        // Of the root's direct children only these two are searched.
        if (object.Parent() == &root)
            return object.name == "Hud" || object.name == "Menu";
        const auto takesRaycasts = [](const auto& component) {
            const auto* part = ComponentCast<const UiComponent>(component.get());
            return part && part->IsEnabled() && part->TakesRaycasts();
        };
        // A part covers the tip only if one of its enabled components takes raycasts and its
        // bounds on the screen overlap the box.
        covered = std::ranges::any_of(object.Components(), takesRaycasts) &&
                  !context.ScreenBounds(rect).Intersection(box).IsEmpty();
        return !covered;
    }

    const GameObject& root;
    Rect box;
};

// Whether a tip that rises between these points of the world would pass partly under the HUD's bars or buttons, on
// either side of a mirrored screen.
bool PassesUnderTheHud(const GameObject& tip, Vec3 start, Vec3 end)
{
    const Ref<MainUI> ui = MainUI::Instance();
    const auto* canvas = ui ? ui->GetObject().GetComponent<Canvas>() : nullptr;
    const auto* world = tip.GetComponentInParent<Canvas>();
    // Without both canvases nothing can be measured, and the tip is let through.
    if (!canvas || !world)
        return false;
    auto& rect = tip.Get<RectTransform>();
    // The size is read just below, so the layout must be up to date with the tip's present text.
    rect.LayoutNow();
    const Camera& camera = Camera::Main();
    // Half the tip's size in pixels, by way of world units. A width of 200 on a canvas with 100
    // units per world unit, seen at 50 pixels per unit, gives 200 / 2 / 100 * 50 = 50.
    const Vec2 half = rect.Size() / 2.f / world->unitsPerWorldUnit * camera.PixelsPerUnit();
    const Vec2 from(camera.WorldToScreenPoint(start)), to(camera.WorldToScreenPoint(end));
    // The box covers the whole rise and not just its end. From (400, 300) to (400, 500) with a
    // half size of (50, 20), it spans (350, 280) to (450, 520).
    HudCover cover(ui->GetObject(), Rect::Between(glm::min(from, to) - half, glm::max(from, to) + half));
    cover.Walk(*canvas);
    return cover.covered;
}

} // namespace

void FlyingAnimator::OnCreate()
{
    MakeCurrent();
    // Code that knows only the Feedback port reaches this object here, while UI code uses
    // Instance().
    Port<Feedback>::Provide(*this, *this);
}

void FlyingAnimator::PlayEffect(const GameObject& from, Target target, float num, Callback callback, float scale,
                                float speedRate)
{
    // Owed before the target is checked, so that the early return can pay it as well.
    const OwedReward reward = OwedRewards::Owe(std::move(callback));
    if (IndexOf(target) >= flights.size())
        return reward.Pay();

    const Flight& flight = flights[IndexOf(target)];
    PlayIfAny(flight.startSound);
    // The lambda may keep a reference to the flight, as the table has static storage and outlives
    // any tween.
    FlyCloud(from, target, num, scale, speedRate, [reward, &flight] {
        reward.Pay();
        PlayIfAny(flight.landingSound);
    });
}

void FlyingAnimator::PlayMuted(const GameObject& from, Target target, float num, Callback callback)
{
    FlyCloud(from, target, num, cloudScale, 1, OwedRewards::Owe(std::move(callback)));
}

void FlyingAnimator::FlyCloud(const GameObject& from, Target target, float num, float scale, float rate,
                              Callback landed)
{
    // Throws for a target outside the table. PlayEffect has ruled that out already, but PlayMuted
    // passes its target on unchecked.
    const Flight& flight = flights.at(IndexOf(target));
    const Vec3 source = LaidOutPosition(from);
    Spawn(flight.burst, source).DestroyAfter(burstSeconds);
    GameObject& cloud = Spawn(flight.cloud, source);
    // The amount affects only this density. What is credited is up to the callback.
    if (auto* density = cloud.GetComponent<NumParticleBase>())
        density->SetNum(num);

    FlyToIcon(cloud, target, scale, rate, [this, landed = std::move(landed), cloud = Ref(cloud)] {
        landed();
        for (ParticleSystem* particles : cloud->GetComponentsInChildren<ParticleSystem>())
            particles->Stop();
        cloud->DestroyAfter(landingSeconds);
        Spawn(boomEffect, cloud->Position()).DestroyAfter(landingSeconds);
    });
}

void FlyingAnimator::Show(GameObject& object, Target target, Callback callback, float scale)
{
    const OwedReward reward = OwedRewards::Owe(std::move(callback));
    // With no animator or no such kind, the reward is paid at once and the object stays as it is.
    if (Instance() && IndexOf(target) < flights.size())
        Instance()->FlyToIcon(object, target, scale, 1, reward);
    else
        reward.Pay();
}

GameObject& FlyingAnimator::Spawn(std::string_view effect, Vec3 position)
{
    const auto path = fmt::format("Quellbrook{}/Prefabs/Effects/{}", SceneManager::Instance().resourceId, effect);
    GameObject& object = Instantiate(Prefab::Load(path), &GetObject());
    // Laid out before it is moved, so that the position is set on a finished layout.
    object.Get<RectTransform>().LayoutNow();
    object.SetPosition(position);
    // Started only after the move, so that the first burst comes out at the source.
    for (ParticleSystem* particles : object.GetComponentsInChildren<ParticleSystem>())
        particles->Play();
    return object;
}

void FlyingAnimator::FlyToIcon(GameObject& object, Target target, float scale, float rate, Callback landed)
{
    constexpr float turnAt = 0.6f, legSeconds = 0.4f;
    const Vec3 start = LaidOutPosition(object);
    const Vec3 end = Destination(target);
    // A point 60% of the way along the straight line, at the starting depth: from (0, 0) to (100,
    // 500) it is (60, 300). The easing slows the object to a halt there before it speeds up
    // towards the icon.
    const Vec3 turn(glm::mix(Vec2(start), Vec2(end), turnAt), start.z);

    // At a rate of 1 the object swells for 0.7 seconds and vanishes in 0.1, just as its two legs
    // of 0.4 seconds end.
    Sequence(object).Append(tween::Scale(object, scale, 0.7f / rate)).Append(tween::Scale(object, 0, 0.1f / rate));
    // The rate shortens only the first leg: at 2 the legs take 0.2 and 0.4 seconds.
    Sequence(object)
        .Append(tween::Move(object, turn, legSeconds / rate, Ease::OutCubic))
        .Append(tween::Move(object, end, legSeconds, Ease::InCubic));
    // The landing is timed apart from the object, which may go with its panel on the way.
    Sequence(*this).AppendInterval(legSeconds / rate + legSeconds).OnKill([this, target, landed = std::move(landed)] {
        // Hung on the kill and not on completion, so that a sequence cut short still credits the
        // reward.
        ShakeIcon(target);
        landed();
    });
}

Vec3 FlyingAnimator::Destination(Target target) const
{
    // The index is not checked here. Callers have done so, through the size of the flights table
    // or its at().
    if (const Ref<GameObject>& icon = targets[IndexOf(target)])
        return LaidOutPosition(*icon);
    // The top middle, measured from a centre at the origin: a layer 1920 high gives (0, 960, 0).
    return {0, GetObject().Get<RectTransform>().Height() / 2, 0};
}

void FlyingAnimator::ShakeIcon(Target target)
{
    const Ref<GameObject>& icon = targets[IndexOf(target)];
    if (!icon)
        return;
    Scope& shake = shakes[IndexOf(target)];
    // Rewards may land while the icon still shakes. The old shake is ended and the scale put back
    // to 1, or the new one would start from a distorted size.
    shake.Clear();
    icon->SetLocalScale(1);
    tween::ShakeScale(icon, 0.2f, 0.3f).OwnedBy(shake);
}

bool FlyingAnimator::EarningTipFits(Vec3 position)
{
    // Shares of the screen's width and height, with the limits themselves allowed. On a screen of
    // 1000 by 2000, the end must lie within 100 to 900 in x and 240 to 1600 in y.
    constexpr Vec2 leastShare{0.1f, 0.12f}, mostShare{0.9f, 0.8f};
    const Vec2 end = Vec2(Camera::Main().WorldToScreenPoint(position + axis::up * earningTipRise)) /
                     Vec2(Engine::Get().screenSize.Get());
    return !glm::any(glm::lessThan(end, leastShare)) && !glm::any(glm::greaterThan(end, mostShare));
}

void FlyingAnimator::ShowEarningTip(GameObject& root, Vec3 position, GameObject& tip, TipCallback callback)
{
    constexpr float startHeight = 2, endHeight = earningTipRise, fadeSeconds = 0.2f;
    constexpr float fadeFrom = earningTipSeconds - fadeSeconds;
    auto& group = tip.Get<CanvasGroup>();
    // A tip that was spawned there stays, and its layout with it.
    if (tip.Parent() != &root || &root.Child(root.ChildCount() - 1) != &tip)
        tip.SetParent(&root, Keep::Local);
    // A tip that would rise under the HUD's bars and buttons or out over the screen's edge is not shown at all: half of
    // it would be.
    if (!EarningTipFits(position) ||
        PassesUnderTheHud(tip, position + axis::up * startHeight, position + axis::up * endHeight)) {
        // The callback still gets the tip, at once, so the caller handles a refused tip like one
        // that has finished.
        group.alpha = 0;
        if (callback)
            callback(tip);
        return;
    }
    // A reused tip comes back with the alpha of 0 that its last fade left.
    group.alpha = 1;
    tip.SetPosition(position + axis::up * startHeight);
    tip.SetLocalScale(0.4f);

    // The tip grows for 0.4 seconds while it rises for 0.6. The fade fills the last 0.2 seconds of
    // earningTipSeconds, with the outline off.
    Sequence(tip)
        .Append(tween::Scale(tip, 1, 0.4f))
        .Join(tween::MoveY(tip, position.y + endHeight, 0.6f, Ease::OutSine))
        .InsertCallback(fadeFrom, [&tip] { SetOutline(tip, false); })
        .Insert(fadeFrom, tween::Fade(group, 0, fadeSeconds))
        .OnKill([&tip, callback = std::move(callback)] {
            // Restores the outline for the tip's next use, even if the sequence was cut short,
            // before the callback can show it again.
            SetOutline(tip, true);
            if (callback)
                callback(tip);
        });
}

void FlyingAnimator::PopEarningTip(GameObject& root, Vec3 position, GameObject& tip, TipCallback done)
{
    ShowEarningTip(root, position, tip, std::move(done));
}

void FlyingAnimator::ShowToast(std::string_view text)
{
    GameToast::Show(text);
}

} // namespace qb
