#pragma once

#include "ui/kit/Texts.h"

// What the panels that sell upgrades have in common, and the figures that the statistics repeat.
namespace qb {

// An upgrade that has levels. Children: Icon, Level/Text, Title, Desc and the UpgradeButton Upgrade.
ui::Widget UpgradeRow(std::string name, std::string_view icon, kit::Tone tone, const kit::Words& title,
                      const kit::Words& desc = {});

// Binds a row's button, which stays silent: the purchase plays a sound of its own.
void OnUpgradeClick(const GameObject& row, const Scope& owner, std::function<void()> handler);
void ShowOffer(const GameObject& row, double price, bool isMax);
// Writes the badge on a row's icon, which hops when it changes.
void ShowBadge(const GameObject& row, std::string_view text);
void Hop(GameObject& object, float scale);

std::string LevelText(int level);
std::string PerMinuteText(double amount);
// How long one van takes to unload.
std::string UnloadingTimeText();
// "Line 2", as the quests call it.
std::string LineNumberText(int id);
// The picture of what a line packs in the scene that is being played.
std::string LineIconPath(int id);

} // namespace qb
