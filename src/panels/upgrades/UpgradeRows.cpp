/*
 * Builds the upgrade rows, fills them in and formats the figures that go with them. UpgradeRow
 * sets up the children, and the functions that take a row find them again by path, so the names on
 * both sides must agree.
 */
#include "panels/upgrades/UpgradeRows.h"

#include "core/foundation/BigString.h"
#include "engine/locale/Localization.h"
#include "engine/tween/Tweens.h"
#include "logistics/model/VanManager.h"
#include "ui/controls/Controls.h"
#include "ui/hud/SceneImagePath.h"
#include "ui/kit/Cards.h"

namespace qb {

using namespace kit;

Widget UpgradeRow(std::string name, std::string_view icon, Tone tone, const Words& title, const Words& desc)
{
    return ListRow(std::move(name), LevelWell(icon, tone), title, desc, UpgradeControl("Upgrade", "ui_upgrade_button"));
}

void OnUpgradeClick(const GameObject& row, const Scope& owner, std::function<void()> handler)
{
    auto& button = row.Get<SimpleButton>("Upgrade/Button");
    button.Dumb = true;
    button.onClick.Subscribe(owner, std::move(handler));
}

void ShowOffer(const GameObject& row, double price, bool isMax)
{
    auto& button = row.Get<UpgradeButton>("Upgrade");
    button.SetPrice(price);
    button.SetMax(isMax);
}

void ShowBadge(const GameObject& row, std::string_view text)
{
    auto& label = row.Get<Text>("Level/Text");
    // An empty label means the first write, which passes without a hop. Equal text does not hop
    // either, so when a panel redraws all its rows, only a badge that went from 3/5 to 4/5, say,
    // moves.
    if (!label.GetText().empty() && label.GetText() != text)
        Hop(row.At("Icon"), 1.25f);
    label.SetText(text);
}

void Hop(GameObject& object, float scale)
{
    // Tweens still running on the object would go on writing its scale, so they go first. The
    // scale then jumps up and returns to 1 in 0.3 seconds, whatever it was before.
    tween::KillAllOf(object);
    object.SetLocalScale(scale);
    tween::Scale(object, 1, 0.3f, Ease::OutBack);
}

std::string LevelText(int level)
{
    return Localization::Format("ui_level", level);
}

std::string PerMinuteText(double amount)
{
    return Localization::Format("ui_efficiency_count", BigString::ToString(amount));
}

std::string UnloadingTimeText()
{
    return TimeSpan::FromSeconds(VanManager::Instance().GetUnloadingTime()).Format(Localization::Get("ui_time_m_s"));
}

std::string LineNumberText(int id)
{
    return Localization::Format("ui_line_number", id);
}

std::string LineIconPath(int id)
{
    return SceneImagePath(fmt::format("Data/icon_gen_{}", id));
}

} // namespace qb
