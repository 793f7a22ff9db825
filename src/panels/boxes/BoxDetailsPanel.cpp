/*
 * Lists the rewards a box may give, with the chance of each in percent. The panel fetches the
 * candidates for its box type, adds up their weights and gives both to a recycling list, which has
 * BoxDetailsItem fill a row when it is needed.
 */
#include "panels/boxes/BoxDetailsPanel.h"

#include "economy/BoxManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "engine/locale/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "panels/cards/CardFace.h"
#include "ui/kit/Theme.h"

#include <cmath>

namespace qb {

void BoxDetailsItem::Init(const BoxChanceData& chance, int totalWeights)
{
    const GameObject& row = GetObject();
    const auto* copies = dynamic_cast<const BoosterAddToCard*>(chance.reward.get());
    row.Get<Image>("Icon").SetSprite(copies ? CardFace::EmblemPath(copies->generator) : kit::IconPath("gold_bag"));
    row.Get<Text>("Name").SetText(Localization::FormatList(chance.item_pro_name, chance.reward->ParamsToText()));

    const float share = static_cast<float>(chance.weight) / static_cast<float>(totalWeights);
    // Rounds to hundredths of a percent, and {:g} drops trailing zeros: weight 1 of 3 gives 33.33,
    // 1 of 4 gives 25.
    const std::string percent = fmt::format("{:g}", std::round(share * 10000.0) / 100);
    row.Get<Text>("Probability").SetText(Localization::Format("box_max_probability_percent", percent));
}

void BoxDetailsPanel::Init()
{
    constexpr int mostRowsInFull = 10;
    constexpr float scrollingHeight = 1150;
    const BoxType type = GetData<BoxType>();
    std::vector<BoxChanceData> boxChanceDatas;
    if (type == BoxType::Normal || type == BoxType::Gem) {
        Get<Text>("Title/Text").SetKey(type == BoxType::Normal ? "box_probability_title_1" : "box_probability_title_2");
        boxChanceDatas = BoxManager::Instance().GetCandidates(type);
    }
    int totalWeights = 0;
    // Added as double, so that large weights cannot overflow int before Saturate sees the sum.
    for (const BoxChanceData& chance : boxChanceDatas)
        totalWeights = Saturate(static_cast<double>(totalWeights) + chance.weight);

    const int count = std::ssize(boxChanceDatas);
    // 7 rows make the list 700 high; 20 rows scroll within 1150.
    Get<RectTransform>("List").SetHeight(count <= mostRowsInFull ? rowHeight * count : scrollingHeight);
    // Captured by value, because the list still asks for rows after Init has returned.
    Get<RecyclingList>("List").Start(count, [boxChanceDatas, totalWeights](RecyclingList& list, int index) {
        GameObject& row = list.NewItem(fmt::format("BoxDetailsItem{}", index % 2 + 1));
        row.Get<BoxDetailsItem>().Init(boxChanceDatas[index], totalWeights);
        return &row;
    });
}

} // namespace qb
