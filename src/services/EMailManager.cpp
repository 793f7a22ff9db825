/*
 * Fetches the player's mails, decides which to show and pays their rewards. Initialize starts a
 * delayed fetch, and HandleData marks each mail that is mistargeted, expired or dismissed as
 * ignored instead of dropping it. Dismissed ids are kept in the player's data, so a mail stays
 * hidden even if the server lists it again.
 */
#include "services/EMailManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/VersionUtils.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/reactive/Timer.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/SettingsEvents.h"

#include <algorithm>

namespace qb {
namespace {

constexpr double fetchDelaySeconds = 2;
constexpr std::string_view platform = "android";

std::vector<std::string>& HiddenIds()
{
    // A reference into the player's record, so an id added here is part of the next save.
    return DataManager::Instance().mainUserData->ignoreEmailList;
}

bool IsDismissed(const EMailResult& mail)
{
    return std::ranges::count(HiddenIds(), mail.mailId) > 0;
}

// Marks the mail in memory and records its id once, however often this is called.
void Dismiss(EMailResult& mail)
{
    mail.read = 1;
    mail.ignore = true;
    if (!IsDismissed(mail))
        HiddenIds().push_back(mail.mailId);
}

// Answers false for a targeting that cannot be read.
bool ReadTargeting(EMailResult& mail)
{
    // Empty targeting is no failure: extraData stays unset, and HandleData takes the mail as meant
    // for everyone.
    try {
        if (!mail.extra.empty())
            mail.extraData = FromJson<std::optional<EMailResultExtra>>(mail.extra);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The targeting of mail {} cannot be read: {}", mail.mailId, error.what());
        return false;
    }
}

bool IsForThisApp(const EMailResultExtra& target)
{
    // An exact version decides alone, and the version range and the system are then not looked at.
    // Otherwise each empty field sets no condition: with only minVersion filled in, any system and
    // any later version pass.
    if (!target.version.empty())
        return VersionUtils::EqualsVersion(target.version);
    return (target.minVersion.empty() || VersionUtils::MinVersion(target.minVersion)) &&
           (target.maxVersion.empty() || VersionUtils::MaxVersion(target.maxVersion)) &&
           (target.os.empty() || target.os == platform);
}

bool IsForThisScene(const EMailResultExtra& target)
{
    return target.scene.empty() || target.scene == (SceneManager::Instance().IsEventScene() ? "event" : "main");
}

bool IsExpired(const EMailResult& mail)
{
    // The age is compared in seconds. With a timeout of 3600, a mail exactly that old is still
    // valid.
    return (GameTime::Now().ToLocalTime() - mail.sendTime).TotalSeconds() > ConfigManager::GetMiscConfig().mailTimeout;
}

void Pay(const std::string& reward, const std::string& mailId)
{
    // A reward that cannot be read is skipped, and the others in the mail are still paid.
    const BoosterPtr booster = BoosterManager::TryFromString(reward);
    if (!booster)
        return;
    booster->From = "MAIL";
    booster->FromId = mailId;
    Guard("a mail's reward", [&] { BoosterManager::TakeEffect(*booster); });
}

} // namespace

void EMailManager::Initialize()
{
    // Drops a timer or fetch left from an earlier call, so that calling this again does not load
    // the mails twice.
    load.Clear();
    eMailResultList.clear();
    unreadStatus.Reset();
    Timer::After(load, fetchDelaySeconds, [this] { GetEMailData(); });
}

void EMailManager::GetEMailData()
{
    const auto fetched = [this](std::vector<EMailResult> mails) {
        HandleData(std::move(mails));
        UpdateStatus();
    };
    // The server's client has logged a failure already.
    Start(load, SimpleDataManager::GetEMail(), fetched, [](const StepError&) {});
}

void EMailManager::HandleData(std::vector<EMailResult> lt)
{
    if (lt.empty())
        return;
    eMailResultList = std::move(lt);
    for (EMailResult& mail : eMailResultList) {
        // ReadTargeting must run first, because it fills the extraData that the rest of the
        // condition reads. Unreadable targeting hides the mail.
        const bool targeted = ReadTargeting(mail) &&
                              (!mail.extraData || (IsForThisApp(*mail.extraData) && IsForThisScene(*mail.extraData)));
        const bool expired = IsExpired(mail);
        // The server is asked to drop the mail, while the local entry stays in the list as
        // ignored.
        if (expired)
            SimpleDataManager::RemoveMail(mail.mailId);
        mail.ignore = !targeted || expired || IsDismissed(mail);
    }
}

std::vector<EMailResult> EMailManager::GetEMailList() const
{
    // Callers get copies, so a change to a mail has to go through the methods that take its id.
    std::vector<EMailResult> shown = eMailResultList;
    std::erase_if(shown, [](const EMailResult& mail) { return mail.ignore; });
    return shown;
}

int EMailManager::GetUnreadCount() const
{
    return static_cast<int>(
        std::ranges::count_if(eMailResultList, [](const EMailResult& mail) { return !mail.ignore && mail.read == 0; }));
}

EMailResult* EMailManager::Find(const std::string& mailId)
{
    // The pointer leads into the list and is valid only until HandleData replaces it.
    const auto mail = std::ranges::find(eMailResultList, mailId, &EMailResult::mailId);
    return mail == eMailResultList.end() ? nullptr : &*mail;
}

void EMailManager::SetEMailRead(const std::string& mailId)
{
    if (EMailResult* mail = Find(mailId)) {
        mail->read = 1;
        SimpleDataManager::SetReadMail(mailId);
    }
}

void EMailManager::ClaimReward(const std::string& mailId)
{
    // An unknown or dismissed id does nothing, which also stops a second tap from paying twice. A
    // mail already marked as claimed is deleted without payment; the exchange below tests that
    // mark and sets it in one step.
    EMailResult* mail = Find(mailId);
    if (!mail || IsDismissed(*mail))
        return;
    // The server still lists a claimed mail when the request to remove it was lost.
    if (std::exchange(mail->claimReward, 1) != 0)
        return DeleteEMail(mailId);

    // First, so that no save holds a reward without the id.
    Dismiss(*mail);
    // Each reward is followed by a semicolon, the last one too: rewards a and b give "a;b;".
    std::string summary;
    for (const std::string& reward : mail->rewards) {
        summary += reward + ";";
        Pay(reward, mailId);
    }
    // The record with the reward reaches the disk, and the server, before the server lets go of the mail: the other
    // way round, a kill in between would cost the reward and the mail.
    DataManager::Instance().SaveDataToServer();
    Preferences::Save();
    SimpleDataManager::ClaimMail(mailId);
    SimpleDataManager::RemoveMail(mailId);
    DataAnalysis::TraceEvent(analytics::EmailRewardBtnClick{.rewards = summary});
}

void EMailManager::DeleteEMail(const std::string& mailId)
{
    if (EMailResult* mail = Find(mailId)) {
        // The id is recorded before the request goes out, so if the request is lost, the next
        // fetch still hides the mail. No reward is paid here.
        Dismiss(*mail);
        SimpleDataManager::RemoveMail(mailId);
    }
}

} // namespace qb
