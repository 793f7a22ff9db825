/*
 * Carries out orders by pressing the buttons a player would press, and mostly reads the game's
 * state afterwards to learn whether it worked. Buy asks GoTo for the button, which opens the right
 * panel through the navigator, and repeats this until the level is reached. The pages of the
 * lines' panel are counted in `shownLine`, which stays right only while OpenLine does the turning.
 */
#include "play/bot/Errands.h"

#include "core/ports/Restarts.h"
#include "economy/BonusCoinsManager.h"
#include "economy/TaskManager.h"
#include "play/Targets.h"

#include <fmt/core.h>

#include <utility>

namespace qb::play {

// The order names a level to reach, so one that is already reached succeeds without a tap. The
// button is looked up afresh each round, as the panel may have gone.
bool Errands::Buy(const Order& order)
{
    // A held button buys up to this many levels at a stroke.
    constexpr int stroke = 4;
    // For one hold; the loop starts another if levels are still missing.
    constexpr double longestHoldSeconds = 3;
    const auto missing = [&] { return order.level - order.upgrade.Level(); };
    while (missing() > 0) {
        const int before = missing();
        const std::optional<std::string> button = GoTo(order.upgrade);
        if (!button)
            return false;
        // A list may still be scrolling to it, so the button must hold still before it is pressed.
        std::optional<Vec2> point, last;
        // Compares two successive looks. The first can't succeed, as there is nothing to compare
        // it with, and a button that vanishes starts the comparison over.
        const auto isStill = [&] {
            last = std::exchange(point, Targets::TapPoint(*button));
            return point && last && *point == *last;
        };
        if (!player.WaitUntil(isStill, 2))
            return false;
        // The hold goes on only while at least a full stroke is missing, so it does not overshoot:
        // 10 missing become 6, then 2, and two taps do the rest. Every new line has a button of
        // its own, so lines are tapped.
        if (before > stroke && order.upgrade.kind != Upgrade::Lines)
            player.HoldUntil(
                *point, [&] { return missing() < stroke; }, longestHoldSeconds);
        else
            navigator.Tap(*button);
        // A round without progress ends the errand; otherwise the loop could run for ever.
        if (missing() == before)
            return false;
    }
    return true;
}

std::optional<std::string> Errands::GoTo(Upgrade upgrade)
{
    const auto row = [](bool isOpen, std::string_view name) {
        return isOpen ? std::optional(fmt::format("{}/Upgrade/Button", name)) : std::nullopt;
    };
    const auto presorter = [this] { return navigator.Open(PanelType::ConveyorPanel, "PresortingMachine"); };
    const auto yard = [this] { return navigator.Open(PanelType::UnloadingPanel, "UnloadingArea"); };
    switch (upgrade.kind) {
    case Upgrade::Conveyor:
        return row(presorter(), "Conveyor");
    case Upgrade::Outlets:
        return row(presorter(), "OutStock");
    case Upgrade::Places:
        return row(yard(), "InStock");
    case Upgrade::Cargo:
        return row(yard(), "Cargo");
    case Upgrade::Vans:
        return row(yard(), "Count");
    case Upgrade::LineCount:
        return row(OpenLine(upgrade.line), "UpgradeCount");
    case Upgrade::LineSpeed:
        return row(OpenLine(upgrade.line), "UpgradeSpeed");
    case Upgrade::Lines:
        // With two lines built this is Line3, so the path is out of date after each build.
        if (navigator.Open(PanelType::BuildingPanel, "Buttons/Building"))
            return fmt::format("Line{}/Build/Button", upgrade.Level() + 1);
    }
    return std::nullopt;
}

bool Errands::OpenLine(int line)
{
    if (!Navigator::IsShowing(PanelType::GeneratorPanel)) {
        shownLine = line;
        return navigator.Open(PanelType::GeneratorPanel, fmt::format("Generator{}", line));
    }
    // From page 2 to page 5 takes three taps to the right. The page is counted only after its tap
    // went through, so a failure leaves the number right.
    for (; shownLine != line; shownLine += shownLine < line ? 1 : -1)
        if (!navigator.Tap(shownLine < line ? "Navigation/Right" : "Navigation/Left"))
            return false;
    return true;
}

bool Errands::CollectQuest(int id)
{
    constexpr double flightSeconds = 3;
    // The quest counts as collected once its id has left the current ones.
    return navigator.Open(PanelType::TaskPanel, "Buttons/Task") &&
           navigator.Tap(fmt::format("Task{}/CollectButton", id)) &&
           player.WaitUntil([id] { return std::ranges::count(TaskManager::Instance().GetCurrentTaskIds(), id) == 0; },
                            flightSeconds);
}

bool Errands::CollectCoins()
{
    navigator.ReturnToCentre();
    return navigator.TapMapItem("BonusCoinsItem") && !BonusCoinsManager::Instance().Valid.Get();
}

// True means that the button was tapped, not that the tech was bought.
bool Errands::Research(int tech)
{
    return navigator.Open(PanelType::TechPanel, "Menu/Tech") &&
           navigator.TapInList(fmt::format("Tech{}/UpgradeButton", tech));
}

bool Errands::Rebuild()
{
    // Success shows in the load being no longer over, which means that the restart has begun.
    return navigator.Open(PanelType::PrestigePanel, "Buttons/Prestige") && navigator.Tap("BuyBtn/Button") &&
           !Restarts::Get().IsLoadOver();
}

} // namespace qb::play
