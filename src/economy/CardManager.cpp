/*
 * Builds a card for each line from its table rows and saved data, routes new copies to the card
 * or, where the centre has none, to the record, and writes the cards back. Initialize makes the
 * cards first and then settles whether the feature is open, either at once or by watching the
 * player's outlets and the needed line. The cards in the map are the live state, and the record's
 * entries for them are rewritten at each Save.
 */
#include "economy/CardManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "services/analytics/CardEvents.h"
#include "services/analytics/DataAnalysis.h"

#include <algorithm>

namespace qb {
namespace {

// The copies wait in the record for a centre that has the line.
void AddToSavedCard(int id, int count)
{
    if (ConfigManager::GetMachineCardConfig(id).empty())
        return Log::Warning("There is no card {}", id);
    std::vector<CardData>& saved = DataManager::Instance().userData->cards;
    auto entry = std::ranges::find(saved, id, &CardData::id);
    if (entry == saved.end())
        entry = saved.insert(entry, {.id = id, .level = 1});
    entry->count = std::max(Saturate(static_cast<double>(entry->count) + count), 0);
}

} // namespace

void CardManager::Initialize()
{
    cards.clear();
    activeSubscriber.Clear();
    IsActive.Reset();
    for (int id = 1; id <= GeneratorManager::TotalGeneratorCount(); ++id)
        MakeCard(id);
    WatchActivation();
}

void CardManager::MakeCard(int id)
{
    std::vector<MachineCardConfig> rows = ConfigManager::GetMachineCardConfig(id);
    if (rows.empty()) {
        Log::Error("No card configs: {}", id);
        return;
    }
    // The map keeps a card at one address until the next load clears it, so the pointers that
    // GetCard hands out hold until then.
    Card& card = cards.try_emplace(id, std::move(rows), GetCardData(id)).first->second;
    const auto notify = [this](int held, int needed) {
        if (held >= needed && IsActive.Get())
            ShowNotify.Set(true);
    };
    // IsActive is set only after the cards are made, so a card that is ready for an upgrade at
    // load does not raise the notice by itself.
    CombineLatest(card, notify, card.Count, card.UpgradeCount);
}

// Cards open once the player has had a certain line, and as many outlets.
void CardManager::WatchActivation()
{
    const int needed = ConfigManager::GetMiscConfig().machineCardRemind;
    GeneratorManager& lines = GeneratorManager::Instance();
    // A player who had come this far before the load gets the feature without the reminder, which
    // is only for reaching it during play.
    if (lines.GetHistoryMaxGeneratorId() >= needed &&
        ConveyorManager::Instance().GetHistoryMaxOutStockCount() >= needed) {
        IsActive.Set(true);
        return;
    }
    const Generator* line = lines.GetGenerator(needed);
    if (!line)
        return;
    // Either condition may come first, and nothing happens until both hold: with 5 needed, 5
    // outlets do not help while the line is locked. The subscription ends before the reminder, so
    // it opens the feature once.
    const auto activate = [this, needed](int outlets, bool unlocked) {
        if (!unlocked || outlets < needed)
            return;
        activeSubscriber.Clear();
        IsActive.Set(true);
        TryShowReminder();
    };
    CombineLatest(activeSubscriber, activate, DataManager::Instance().conveyorOutStock, line->Unlocked);
}

void CardManager::TryShowReminder()
{
    if (!ConfigManager::GetMiscConfig().machineCardSwitch)
        return;
    ShowReminder.Set(true);
    DataAnalysis::TraceEvent(analytics::CardFunctionUnlock{});
}

Card* CardManager::GetCard(int id)
{
    const auto found = cards.find(id);
    return found == cards.end() ? nullptr : &found->second;
}

const CardData* CardManager::GetCardData(int id) const
{
    const auto& saved = DataManager::Instance().userData->cards;
    const auto found = std::ranges::find(saved, id, &CardData::id);
    return found == saved.end() ? nullptr : &*found;
}

void CardManager::Add(int id, int count, std::string_view from)
{
    Card* card = GetCard(id);
    if (card)
        card->Add(count, from);
    else
        AddToSavedCard(id, count);
    Save();
}

bool CardManager::Upgrade(int id)
{
    Card* card = GetCard(id);
    return card && card->Upgrade();
}

void CardManager::Save()
{
    DataManager& data = DataManager::Instance();
    std::vector<CardData>& saved = data.userData->cards;
    // The cards of lines that this centre lacks stay as they are.
    std::erase_if(saved, [this](const CardData& entry) { return cards.contains(entry.id); });
    // If the record has cards 1, 2 and 9 and this centre has 1 to 3, then 9 stays, 1 to 3 are
    // written anew, and sorting gives 1, 2, 3, 9.
    for (const auto& [id, card] : cards)
        saved.push_back({id, card.Level.Get(), card.Count.Get()});
    std::ranges::sort(saved, {}, &CardData::id);
    data.SaveData();
}

} // namespace qb
