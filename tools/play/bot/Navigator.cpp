/*
 * Finds its way by looking at the screen, trying one step, waiting and looking again.
 * ReturnToCentre is the base of it: Open and LeaveEvent begin there, and each of its rounds lets
 * TryWayOut make one attempt. Targets are found by name through Tap, and the list and map variants
 * drag until Tap succeeds. Getting stuck on the way to the centre, in the tutorial or in an event
 * throws through GiveUp, while a target out of reach is answered with false.
 */
#include "play/bot/Navigator.h"

#include "app/AppCenter.h"
#include "core/data/SceneManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "local/sdk/SimulatedSheet.h"
#include "logistics/scene/Map.h"
#include "play/Targets.h"
#include "ui/popup/PopupManager.h"

#include <fmt/format.h>

namespace qb::play {
namespace {

constexpr double patienceSeconds = 120;
// Game time that passes after a tap, so that the game can respond before the next look.
constexpr double tapSeconds = 0.2;
constexpr double glanceSeconds = 0.4;

Vec2 ScreenSize()
{
    return Engine::Get().screenSize.Get();
}

bool IsSheetOpen()
{
    return std::ranges::any_of(Canvas::All(), [](const Canvas* canvas) {
        return canvas->GetObject().GetComponent<local::SimulatedSheet>() != nullptr;
    });
}

bool IsLoading()
{
    const Ref<AppCenter> app = AppCenter::Instance();
    // No app centre yet counts as loading, and must be tested before the other two use it.
    return !app || app->IsShowingScreen() || !app->IsLoadOver();
}

bool IsGuided()
{
    const TutorialManager& tutorial = TutorialManager::Instance();
    return tutorial.IsGuiding(TutorialManager::SecondOutlet) || tutorial.IsGuiding(TutorialManager::SecondLine) ||
           tutorial.IsGuiding(TutorialManager::FirstRebuild) || Navigator::IsShowing(PanelType::TutorialPanel);
}

// An active main tutorial counts as the centre even under a popup, so that the caller gets control
// back and can follow it. Loading is ruled out first, so the popup manager is asked only in a
// loaded game.
bool IsAtCentre()
{
    if (IsSheetOpen() || IsLoading())
        return false;
    return TutorialManager::Instance().IsActive ||
           (!PopupManager::Instance()->HasPopup() && Targets::TapPoint("Buttons/Data"));
}

[[noreturn]] void GiveUp(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}; open panels: [{}]", what, fmt::join(Targets::OpenPanels(), ", ")));
}

} // namespace

// Only the top panel counts; one that is covered, or still opening or closing, is not showing.
bool Navigator::IsShowing(PanelType panel)
{
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<Panel> top = popups ? popups->CurrentPanel() : nullptr;
    return top && top->panelType == panel && top->IsOpened() && !top->IsClosed();
}

void Navigator::ReturnToCentre()
{
    const double end = Time::Now() + patienceSeconds;
    for (int attempt = 0; !IsAtCentre(); ++attempt) {
        if (Time::Now() >= end)
            GiveUp(IsLoading() ? "the bot finds no way past the loading screen" : "the bot finds no way to the centre");
        // The attempt number leads TryWayOut through its cycle of six, so a way that fails is
        // followed by others.
        TryWayOut(attempt);
        player.Wait(glanceSeconds);
    }
}

void Navigator::TryWayOut(int attempt)
{
    const auto tapAny = [this](std::initializer_list<const char*> names) {
        // Stops at the first name that can be tapped, so the order of the names is their priority.
        return std::ranges::any_of(names, [this](const char* name) { return Tap(name); });
    };
    if (IsSheetOpen())
        return player.Back();
    if (IsLoading()) {
        tapAny({"PrivacyPanel/AllowButton", "RetryButton", "TipYesButton"});
        return;
    }
    // If the follower finds nothing to do, the ordinary ways get their turn.
    if (IsGuided() && follower.Act())
        return;

    // The back key closes nearly everything. What is still there after it gets the other ways in turn.
    switch (attempt % 6) {
    case 3:
        // A question is declined, so "Yes" is left only on a notice that has no other button.
        if (!tapAny({"CloseBtn", "NoButton", "ClaimButton"}) && !Targets::Find("NoButton"))
            Tap("YesButton");
        break;
    // The follower also gets a try when IsGuided knows of no guide.
    case 4:
        follower.Act();
        break;
    case 5:
        player.Tap(ScreenSize() * Vec2(0.5f, 0.02f));
        break;
    default:
        // Without a popup the back key is left alone.
        if (PopupManager::Instance()->HasPopup())
            player.Back();
    }
}

void Navigator::FollowTutorial()
{
    const TutorialManager& tutorial = TutorialManager::Instance();
    // Copies, so that the condition below compares with the sub-step it started from. A loading
    // screen ends the wait too, as the follower can't go on behind it.
    const int step = tutorial.step.Get(), subStep = tutorial.subStep.Get();
    if (!follower.FollowUntil([&] { return !tutorial.IsAt(step, subStep) || IsLoading(); }, patienceSeconds))
        GiveUp(fmt::format("the tutorial is stuck at {}.{}", step, subStep));
}

void Navigator::LeaveEvent()
{
    ReturnToCentre();
    // A tap that misses is simply tried again in the next round. ReturnToCentre sits inside the
    // loop because leaving can bring up a loading screen.
    for (const double end = Time::Now() + patienceSeconds; SceneManager::Instance().IsEventScene();) {
        if (Time::Now() >= end)
            GiveUp("the bot finds no way out of the event");
        Tap("EventSceneTip/Main/Btn");
        player.Wait(glanceSeconds);
        ReturnToCentre();
    }
}

bool Navigator::Tap(std::string_view target)
{
    const std::optional<Vec2> point = Targets::TapPoint(target);
    if (!point)
        return false;
    player.Tap(*point);
    player.Wait(tapSeconds);
    return true;
}

bool Navigator::TapInList(std::string_view target)
{
    constexpr int mostDrags = 20;
    for (int drags = 0; !Tap(target); ++drags) {
        if (drags == mostDrags)
            return false;
        // The finger moves a fifth of the screen's height, so 20 drags cover about four heights.
        // It goes one way only: a target above the present position is not found.
        player.Drag(ScreenSize() * Vec2(0.3f, 0.2f), ScreenSize() * Vec2(0.3f, 0.4f));
        player.Wait(glanceSeconds);
    }
    return true;
}

bool Navigator::TapMapItem(const std::string& name)
{
    constexpr int mostDrags = 10;
    for (int drags = 0; !Tap(name); ++drags) {
        // Looked up anew before each drag, so nothing is dragged once something covers the centre.
        // A door that is a HUD button needs no drag if the first tap finds it.
        const MapItemView* item = IsAtCentre() ? Map::Instance()->FindItem(name) : nullptr;
        if (!item || drags == mostDrags)
            return false;
        DragTowards(item->GetFocusPosition());
    }
    return true;
}

void Navigator::DragTowards(Vec3 place)
{
    // The map glides on after the finger has left it, so a part of the way is enough.
    constexpr float share = 0.4f;
    const Vec2 middle = ScreenSize() / 2.f;
    const Vec2 way = (middle - Vec2(Camera::Main().WorldToScreenPoint(place))) * share;
    // On a screen 1000 wide the longest drag is 400: an item 1500 away asks for 600 and gets 400,
    // one 10 away asks for 4 and gets 12. An item exactly in the middle has no direction, so it
    // gets a fixed small drag instead of a division by zero.
    const float longest = middle.x * 0.8f, shortest = 12;
    const float span = length(way);
    player.Drag(middle, middle + (span > 0 ? way * (std::clamp(span, shortest, longest) / span) : Vec2(shortest)));
    player.Wait(tapSeconds);
}

// A panel that already shows is kept as it is, whichever door it was opened by. Otherwise whatever
// is open gets closed first, which can throw.
bool Navigator::Open(PanelType panel, const std::string& door)
{
    constexpr double openingSeconds = 1.5;
    if (IsShowing(panel))
        return true;
    ReturnToCentre();
    return TapMapItem(door) && player.WaitUntil([panel] { return IsShowing(panel); }, openingSeconds);
}

} // namespace qb::play
