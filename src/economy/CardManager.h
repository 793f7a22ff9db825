#pragma once

#include "economy/Card.h"
#include "engine/core/Global.h"

#include <map>

namespace qb {

// Owns the machine cards of the current centre's lines, and decides when the player is first told about cards.
class CardManager : public Singleton<CardManager> {
public:
    // At each load, after the lines exist.
    void Initialize();

    // Null for a line without a card, or without a saved one.
    Card* GetCard(int id);
    const CardData* GetCardData(int id) const;

    // Copies for a line that this centre lacks are kept for a later one.
    void Add(int id, int count, std::string_view from);
    // False for a line that has no card here.
    bool Upgrade(int id);
    // Writes the cards into the record, and asks for it to be stored.
    void Save();
    void TryShowReminder();

    // By line id.
    std::map<int, Card> cards;

    // Whether the player has come far enough for cards. It starts anew with each load.
    Reactive<bool> IsActive;
    // A card can be upgraded; the feature has just opened. Both outlast a load, and the views clear them.
    Reactive<bool> ShowNotify;
    Reactive<bool> ShowReminder;
    // A card is about to be upgraded, and still shows its old level.
    Subject<Ref<Card>> OnUpdate;

private:
    friend Singleton;
    CardManager() = default;

    void MakeCard(int id);
    void WatchActivation();

    Scope activeSubscriber;
};

} // namespace qb
