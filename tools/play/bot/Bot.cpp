/*
 * Plays the game turn by turn for a given time and keeps a diary of it. Play lets an active
 * tutorial go first; otherwise TakeTurn runs the errands in a fixed order, and the first that
 * fails ends the turn. Play sets `end`, `lastPurchase` and `diary` anew, and the other methods
 * read and update them, so they rely on Play having begun.
 */
#include "play/bot/Bot.h"

#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "economy/BonusCoinsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"
#include "economy/TechManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Time.h"
#include "play/Command.h"

namespace qb::play {
namespace {

// Between two turns it watches the centre.
constexpr double restSeconds = 4;
// Anything may get in the way of an errand once, but not turn after turn.
constexpr int mostFailedTurns = 12;

const Command bot("bot", [](Player& player, Arguments& arguments) -> Json {
    const Bot::Diary diary = Bot(player).Play(arguments.Number());
    return Json::Object{{"seconds", diary.played},
                        {"levelsBought", diary.levelsBought},
                        {"quests", diary.quests},
                        {"longestWait", diary.longestWait},
                        {"bottleneck", Json::Object{{"vans", diary.Bottleneck(Stage::Vans)},
                                                    {"conveyor", diary.Bottleneck(Stage::Conveyor)},
                                                    {"lines", diary.Bottleneck(Stage::Lines)}}}};
});

const Command home("home", [](Player& player, Arguments&) -> Json {
    Navigator(player).LeaveEvent();
    return {};
});

} // namespace

Bot::Diary Bot::Play(double seconds, const std::function<bool()>& isDone)
{
    // Resetting lastPurchase too makes the first wait count from the start of this play.
    const double start = lastPurchase = Time::Now();
    end = start + seconds;
    diary = {};
    navigator.ReturnToCentre();
    for (int failedTurns = 0; Time::Now() < end && !isDone(); navigator.ReturnToCentre()) {
        if (TutorialManager::Instance().IsActive) {
            navigator.FollowTutorial();
            // Time spent in a tutorial isn't counted as waiting for a purchase.
            lastPurchase = Time::Now();
            continue;
        }
        const double turnStart = Time::Now();
        // Taken before the turn, since purchases may change which stage is slowest; the turn's
        // whole time, rest included, is charged to this stage.
        const Stage slowest = CentreModel().Bottleneck();
        // Counts failures in a row: one good turn sets it back to 0, twelve are borne and the
        // thirteenth throws.
        failedTurns = TakeTurn() ? 0 : failedTurns + 1;
        if (failedTurns > mostFailedTurns)
            throw std::runtime_error("the bot's taps keep coming to nothing");
        navigator.ReturnToCentre();
        // At least a frame, or a turn that ends a hair before the end would come round again for ever.
        player.Wait(std::max(std::min(restSeconds, end - Time::Now()), 1. / Time::framesPerSecond));
        diary.bottleneck[static_cast<std::size_t>(slowest)] += Time::Now() - turnStart;
    }
    // Closes the wait still running, so a long stretch without purchases at the end counts too.
    NotePurchase();
    diary.played = Time::Now() - start;
    return diary;
}

bool Bot::TakeTurn()
{
    // A rebuild takes up the whole turn. The wait that leads up to it is closed first.
    if (PrestigeManager::Instance().NotifyStatus.Get()) {
        NotePurchase();
        return errands.Rebuild();
    }
    if (BonusCoinsManager::Instance().Valid.Get() && !errands.CollectCoins())
        return false;
    const bool isAtHome = !SceneManager::Instance().IsEventScene();
    // In an event scene only the shop is visited. At home, a failed quest or tech keeps the bot
    // from shopping this turn.
    return (!isAtHome || (CollectQuests() && Research())) && Shop();
}

bool Bot::CollectQuests()
{
    const TaskManager& tasks = TaskManager::Instance();
    for (const int id : tasks.GetCurrentTaskIds()) {
        if (!tasks.CheckTaskComplete(id))
            continue;
        if (!errands.CollectQuest(id))
            return false;
        ++diary.quests;
    }
    return true;
}

// Always the cheapest tech, so that they rise together.
bool Bot::Research()
{
    const TechManager& techs = TechManager::Instance();
    std::optional<TechConfig> cheapest;
    for (const TechData* tech : techs.GetItems())
        if (const auto next = techs.GetNextLevelConfig(*tech);
            next.exists && (!cheapest || next.config.cost < cheapest->cost))
            cheapest = next.config;
    // Nothing to research, or too few gems, is no failure: with 50 gems a cheapest tech at 60 is
    // left for later, one at 50 is bought.
    return !cheapest || cheapest->cost > DataManager::Instance().gem.Get() || errands.Research(cheapest->type_id);
}

bool Bot::Shop()
{
    for (const Order& order : PlanPurchases()) {
        // Running out of time isn't a failure either; the rest of the plan is dropped.
        if (Time::Now() >= end)
            break;
        // One order may raise several levels, so the gain is measured: from 10 to 25 adds 15.
        const int before = order.upgrade.Level();
        if (!errands.Buy(order))
            return false;
        diary.levelsBought += order.upgrade.Level() - before;
        NotePurchase();
    }
    return true;
}

void Bot::NotePurchase()
{
    // The exchange yields the old time and stores the present one, so each call ends one wait and
    // begins the next: a last purchase at 100 s and a call at 130 s make a wait of 30 s.
    diary.longestWait = std::max(diary.longestWait, Time::Now() - std::exchange(lastPurchase, Time::Now()));
}

} // namespace qb::play
