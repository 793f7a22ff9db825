/*
 * Plays tutorials by finding the spot where a tap is asked for and tapping it, over and over.
 * FindHand is registered with Targets and gives the hand a tap point, AskedTap picks the spot, Act
 * makes one tap and pauses, and FollowUntil repeats Act until its condition holds or the time is
 * up.
 */
#include "play/TutorialFollower.h"

#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenQuery.h"
#include "engine/ui/UiRaycaster.h"
#include "play/Targets.h"

namespace qb::play {
namespace {

constexpr double glanceSeconds = 0.25;

// The hand lets touches through, so as a target it stands for the button under its fingertip.
std::optional<Target> FindHand(std::string_view name)
{
    if (name != "ArrowHand")
        return std::nullopt;
    const ScreenQuery screen;
    const ShownWidget* hand = screen.Find(name);
    if (!hand)
        return std::nullopt;
    const Vec2 fingertip = hand->rect.Centre();
    const bool onButton = FindHandler<Button>(UiRaycaster().Top(fingertip));
    return onButton ? Target{fingertip} : Target{};
}

const Targets hand(FindHand);

std::optional<Vec2> AskedTap()
{
    // The first name that shows decides, even without a tap point: a covered ClickMask ends the
    // search with none instead of passing on to the hand.
    for (const char* name : {"TutorialPanel/ClickMask", "ArrowHand", "MapItemArrow"})
        if (const auto target = Targets::Find(name))
            return target->tapPoint;
    return std::nullopt;
}

} // namespace

bool TutorialFollower::Act()
{
    const std::optional<Vec2> point = AskedTap();
    if (!point)
        return false;
    player.Tap(*point);
    player.Wait(pauseSeconds);
    return true;
}

bool TutorialFollower::FollowUntil(const std::function<bool()>& condition, double seconds)
{
    for (const double end = Time::Now() + seconds; !condition();) {
        if (Time::Now() >= end)
            return false;
        // When Act finds nothing to tap it runs no frame, so this wait is what moves time on;
        // without it the loop could spin for ever.
        if (!Act())
            player.WaitUntil(condition, glanceSeconds);
    }
    return true;
}

bool TutorialFollower::Finish(double seconds)
{
    // With no tutorial active this succeeds at once.
    return FollowUntil([] { return !TutorialManager::Instance().IsActive; }, seconds);
}

} // namespace qb::play
