/*
 * Registers the prefab of a reward tile and fills the tile from a booster.
 */
#include "panels/mail/EMailRewardItem.h"

#include "engine/scene/Prefab.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardWidgets.h"

namespace qb {
namespace {

using namespace kit;

constexpr float tileSize = 180;

Node Tile()
{
    return Rounded(Stack("RewardItem", RewardPicture("Picture", 144),
                         Outlined("NumText", 44).Width(tileSize).At(Anchor::Bottom, 0, 4)),
                   PaleOf(Tone::Gold))
        .Size(tileSize)
        .With<EMailRewardItem>();
}

// Other windows load the tile by this path, as the mail and the real name window do.
const PrefabRegistration registration(EMailRewardItem::templatePath, Tile);

} // namespace

void EMailRewardItem::SetAwards(const Booster& booster)
{
    // Both names must match those given in Tile.
    GetObject().Get<RewardView>("Picture").SetAwards(booster);
    GetObject().Get<Text>("NumText").SetText(RewardView::CountText(booster));
}

} // namespace qb
