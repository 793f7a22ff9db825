/*
 * Shows one mail and carries out what the player does with it. Init copies the mail from the
 * panel's data, fills in the texts, chooses the buttons, builds the reward tiles and marks the
 * mail as read. A claim must first pass the mail's conditions; it then goes to EMailManager by the
 * mail's id, as a deletion does, and both end in CloseOver.
 */
#include "panels/mail/EmailContentPanel.h"

#include "core/foundation/VersionUtils.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/system/Desktop.h"
#include "logistics/model/GeneratorManager.h"
#include "panels/mail/EMailRewardItem.h"
#include "services/EMailManager.h"

namespace qb {
namespace {

// No version reaches an empty requirement, so a mail that names none always offers its update.
bool OffersUpdate(const EMailResult& mail)
{
    return mail.extraData && mail.extraData->updateVersion && !VersionUtils::MinVersion(mail.extraData->requireVersion);
}

// What to tell a player who may not claim yet.
std::optional<std::string> Refusal(const EMailResultExtra& conditions)
{
    // Here an empty requirement counts as met, so a mail that names no version can be claimed,
    // although OffersUpdate may offer its update.
    if (!conditions.requireVersion.empty() && !VersionUtils::MinVersion(conditions.requireVersion))
        return Localization::Get("mail_box_tips_update");
    // A requirement of 0 or 1 refuses nobody. With 5 required and 4 reached, the player is told to
    // unlock 5.
    if (conditions.requireGen > 1 && GeneratorManager::Instance().GetHistoryMaxGeneratorId() < conditions.requireGen)
        return Localization::Format("mail_box_tips_unlock", conditions.requireGen);
    return std::nullopt;
}

void OnUpgradeFun()
{
    Desktop::OpenUrl(Settings::Get().storeUrl);
}

} // namespace

void EmailContentPanel::Init()
{
    eMailData = GetData<EMailResult>();
    SetText("TitleText", eMailData.title);
    SetText("FormText", eMailData.form);
    SetText("ContentText", eMailData.content);
    SetText("TimeText", eMailData.sendTime.ToLocalTime().Format("yyyy-M-d H:m:s"));

    // This counts the reward strings, not the boosters read from them, so a mail whose rewards
    // can't be read still shows Collect and not Delete.
    const bool hasRewards = !eMailData.rewards.empty();
    Show("UpgradeButton", OffersUpdate(eMailData));
    Show("Rewards", hasRewards);
    Show("CollectButton", hasRewards);
    Show("DeleteButton", !hasRewards);
    InitRewardList();

    OnClick("CollectButton", &EmailContentPanel::OnClaimFun);
    OnClick("DeleteButton", &EmailContentPanel::OnDeleteFun);
    OnClick("UpgradeButton", OnUpgradeFun);
    EMailManager::Instance().SetEMailRead(eMailData.mailId);
}

void EmailContentPanel::InitRewardList()
{
    boosterItems.clear();
    // A reward that can't be read is passed over: it gets no tile here and no flight in
    // OnClaimFun.
    for (const std::string& reward : eMailData.rewards) {
        if (const BoosterPtr booster = BoosterManager::TryFromString(reward)) {
            GameObject& view =
                AddRow("Rewards/Shelf/RewardContent", Prefab::Load(EMailRewardItem::templatePath).Build());
            view.Get<EMailRewardItem>().SetAwards(*booster);
            boosterItems.push_back(booster);
        }
    }
    // A few stand in the middle, and many scroll.
    auto& shelf = Get<RectTransform>("Rewards/Shelf");
    // Tiles that need 400 in a parent 900 wide make the shelf 400 wide; tiles that need 1500 leave
    // it at 900.
    shelf.SetWidth(
        std::min(Get<RectTransform>("Rewards/Shelf/RewardContent").PreferredWidth(), shelf.Parent()->Width()));
}

void EmailContentPanel::OnClaimFun()
{
    if (const auto refusal = Refusal(eMailData.extraData.value_or(EMailResultExtra())))
        return Feedback::Toast(*refusal);
    // The flights are for show and carry no payment, hence the nullptr. They start from the shelf,
    // so they come before the panel closes.
    for (const BoosterPtr& booster : boosterItems)
        Feedback::Fly(At("Rewards/Shelf"), booster->FlyType(), static_cast<float>(booster->GetCount()), nullptr);
    EMailManager::Instance().ClaimReward(eMailData.mailId);
    CloseOver();
}

void EmailContentPanel::OnDeleteFun()
{
    EMailManager::Instance().DeleteEMail(eMailData.mailId);
    CloseOver();
}

} // namespace qb
