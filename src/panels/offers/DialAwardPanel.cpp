#include "panels/offers/DialAwardPanel.h"

#include "core/config/ConfigManager.h"
#include "core/ports/Sounds.h"
#include "economy/DialAwards.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/offers/AdDialManager.h"
#include "engine/locale/Localization.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "ui/rewards/DialAwardItem.h"

namespace qb {

void DialAwardPanel::Init()
{
    rewardConfigId = GetData<int>();
    const std::optional<std::vector<LuckySpinConfig>> rows = ConfigManager::GetLuckySpinConfig(rewardConfigId);
    if (!rows)
        return ClosePanel();
    const LuckySpinConfig* row = &rows->front();
    prize = BoosterManager::TryFromString(row->rewards);
    SetText("textItemDesc", Localization::FormatList(row->desc, DialAwards::GetAwardParamByType(row->rewards)));
    Get<DialAwardIcon>("nodeAwardItem").SetAwards(*row);
    OnClick("CollectButton", &Panel::ClosePanel);

    Sounds::Play("luckySpinAward");
    Get<ParticleSystem>("Burst").Play();
    At("nodeAwardItem").SetLocalScale(0.2f);
    PushTweener(tween::Scale(At("nodeAwardItem"), 1, 0.9f, Ease::OutElastic));
}

void DialAwardPanel::OnClosing()
{
    AdDialManager& wheel = AdDialManager::Instance();
    if (prize)
        Feedback::Fly(At("nodeAwardItem"), prize->FlyType(), 1, wheel.Prize());
    wheel.NextStep();
}

} // namespace qb
