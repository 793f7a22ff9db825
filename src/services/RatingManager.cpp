/*
 * Watches for the building of lines that the player has not had before, and keeps in the save
 * record whether a rating question is due. Initialize subscribes to the configured lines, a build
 * calls OnLineBuilt, and that sets the record's flag if the cool-down has passed. OnPopup clears
 * the flag and starts the cool-down again.
 */
#include "services/RatingManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/Utils.h"
#include "engine/core/Log.h"
#include "engine/system/Desktop.h"
#include "logistics/model/GeneratorManager.h"

namespace qb {
namespace {

// When the question was last asked, on the device's clock.
std::int64_t& lastPopTime()
{
    return DataManager::Instance().userData->last_rating_time;
}

} // namespace

void RatingManager::Initialize()
{
    // Drops the subscriptions of the previous load, which would otherwise fire alongside the new
    // ones.
    load.Clear();
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    ratingUrl = misc.ratingAndriodLink;
    const std::vector<int> activeMachine = Utils::StringtoIntArray(misc.ratingPopUpMachine, ";");
    Log::Info("#### RatingManager switchOn: {}", misc.ratingAndriodSwitch);
    if (!misc.ratingAndriodSwitch) {
        // A question left due in the record is withdrawn when the switch is off.
        if (Active())
            SetActive(false);
        return;
    }

    GeneratorManager& lines = GeneratorManager::Instance();
    for (const int id : activeMachine) {
        Generator* line = lines.GetGenerator(id);
        if (line && id > lines.GetHistoryMaxGeneratorId())
            line->Unlocked.OnChange(load, [this] { OnLineBuilt(); });
    }
}

void RatingManager::OnLineBuilt()
{
    // The setting is in minutes and the clock in seconds. A setting of 10 gives 600: after a
    // question at 1000, a build at 1599 is too early and one at 1600 sets the flag.
    const std::int64_t coolDownTime = std::int64_t{ConfigManager::GetMiscConfig().ratingCoolDownTime} * 60;
    if (GameTime::TimeSeconds() - coolDownTime >= lastPopTime())
        SetActive(true);
}

bool RatingManager::Active() const
{
    return DataManager::Instance().userData->rating_active;
}

void RatingManager::SetActive(bool active)
{
    Log::Info("#### RatingManager Set Active: {}", active);
    DataManager::Instance().userData->rating_active = active;
    DataManager::Instance().SaveData();
}

void RatingManager::OnPopup()
{
    // The time and the count are written first, because SetActive saves the record.
    lastPopTime() = GameTime::TimeSeconds();
    ++DataManager::Instance().userData->rating_count;
    SetActive(false);
}

void RatingManager::ShowRate() const
{
    Desktop::OpenUrl(ratingUrl);
}

} // namespace qb
