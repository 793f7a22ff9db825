/*
 * Fills the mailbox with a row for each mail and words the mail's age. UpdateList throws the old
 * rows away and builds new ones from EMailManager's list. A row keeps its own copy of its mail and
 * raises it through ClickEvent when tapped, and the panel then opens that mail.
 */
#include "panels/mail/EMailPanel.h"

#include "core/foundation/GameTime.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "services/EMailManager.h"

namespace qb {
namespace {

std::string AgeText(TimeSpan age)
{
    // The spans are tested from the shortest up, so each test relies on the earlier ones having
    // failed. An age of 90 minutes passes the first two and reads as 1 hour. A send time in the
    // future also gets this first text.
    if (age.TotalMinutes() < 1)
        return Localization::Get("mail_sent_time_1");
    if (age.TotalHours() < 1)
        return Localization::Format("mail_sent_time_2", age.Minutes());
    if (age.TotalDays() < 1)
        return Localization::Format("mail_sent_time_3", age.Hours());
    if (age.TotalDays() < 7)
        return Localization::Format("mail_sent_time_4", age.Days());
    return Localization::Get("mail_sent_time_old");
}

} // namespace

void EMailItem::OnCreate()
{
    GetObject().Get<Button>().onClick.Subscribe(*this, [this] { ClickEvent.Raise(result); });
}

void EMailItem::InitData(const EMailResult& mail)
{
    result = mail;
    const GameObject& row = GetObject();
    row.Get<Text>("TitleText").SetText(mail.title);
    row.Get<Text>("TimeText").SetText(AgeText(GameTime::Now() - mail.sendTime));
    row.At("RedPoint").SetActive(mail.read == 0);
    row.At("RewardIcon").SetActive(!mail.rewards.empty());
}

void EMailPanel::UpdateList()
{
    ClearList();
    for (const EMailResult& mail : EMailManager::Instance().GetEMailList()) {
        GameObject& row = Instantiate(Prefab::Load("Quellbrook/Prefabs/UI/EMailItem"), &At("ItemContent"));
        items.emplace_back(row);
        // The row is already in the list here, so the first one is "Mail1".
        row.name = fmt::format("Mail{}", items.size());
        auto& item = row.Get<EMailItem>();
        item.ClickEvent.Subscribe(item, [this](const EMailResult& tapped) { OnItemClick(tapped); });
        item.InitData(mail);
    }
    Show("NoListText", items.empty());
}

void EMailPanel::ClearList()
{
    // The exchange empties the list before the first row is destroyed, so items never holds a row
    // that is on its way out.
    for (const Ref<GameObject>& row : std::exchange(items, {})) {
        row->SetActive(false);
        row->Destroy();
    }
}

} // namespace qb
