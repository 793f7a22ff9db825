/*
 * Makes buffs from saved records or configured groups and runs them from activation to removal.
 * Initialize rebuilds the list from the player data; after that the ticker decides when Update
 * activates what is new and drops what has run out. The records in the player data mirror the
 * list, and Save writes them anew after a removal or an addition that asks for it.
 */
#include "economy/buffs/BuffManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/RewardConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/StringUtils.h"
#include "core/foundation/SystemTime.h"
#include "core/foundation/Utils.h"
#include "engine/core/Log.h"

namespace qb {
namespace {

// The records of a group's buffs, beginning now. A group that is missing or lopsided is reported, and has none.
std::vector<BuffData> RecordsOfGroup(int buffGroupId)
{
    const BuffGroupConfig group = ConfigManager::GetBuffGroupConfig(buffGroupId);
    // Names and parameters are paired by position: "A,B" with "1|60,2|90" gives A the text "1|60"
    // and B the text "2|90". The comma separates buffs, and the bar separates the parameters
    // within one.
    const std::vector<std::string> names = StringUtils::StringSplit(group.buff_effects, ",");
    const std::vector<std::string> parameters = StringUtils::StringSplit(group.buff_value, ",");
    if (group.buff_effects.empty() || names.size() != parameters.size()) {
        Log::Error("error buff group id = {}", buffGroupId);
        return {};
    }
    std::vector<BuffData> records;
    for (std::size_t index = 0; index < names.size(); ++index)
        records.push_back({names[index], SystemTime::GetTime(), parameters[index]});
    return records;
}

} // namespace

BuffManager::BuffManager()
{
    // Records and groups refer to buffs by these names, so a changed name would no longer match
    // the records already saved, and those buffs would be skipped.
    auto& classes = Global<ClassRegistry<BuffBase>>();
    classes.Add<BuffAddOfflineTime>(Utils::buffNameSpace, "BuffAddOfflineTime");
    classes.Add<BuffMultipleIncome>(Utils::buffNameSpace, "BuffMultipleIncome");
    classes.Add<BuffMultipleIncomeA>(Utils::buffNameSpace, "BuffMultipleIncomeA");
}

void BuffManager::Initialize()
{
    buffList.clear();
    // The false is essential: Save clears and refills the very vector that this loop is walking.
    for (const BuffData& record : DataManager::Instance().GetUserBuffDatas())
        AddBuffData(record, false);
    Activate();
    // One that gave more offline time and ran out while the game was closed still counts for the part of the absence
    // that it covered, which is measured when the load is over; the first check after that drops it.
    RemoveBuffs(
        [](const BuffBase& buff) { return !buff.IsEffective() && buff.Type() != BuffType::BuffAddOfflineTime; });
}

void BuffManager::InitView()
{
    for (const auto& buff : buffList)
        buff->DoView();
}

void BuffManager::UpdateData(float deltaTime)
{
    if (ticker.Advance(deltaTime))
        Update();
}

void BuffManager::Update()
{
    // A buff that ran out before it was ever activated is passed over here, and then removed
    // without being undone.
    Activate();
    RemoveBuffs([](const BuffBase& buff) { return !buff.IsEffective(); });
}

void BuffManager::Activate()
{
    // The test comes before the decrement, so the unsigned index stops at 0 and does not wrap
    // around.
    for (std::size_t index = buffList.size(); index-- > 0;)
        if (!buffList[index]->IsActive() && buffList[index]->IsEffective())
            buffList[index]->ActiveBuff();
}

void BuffManager::AddBuffData(const BuffData& buffData, bool needSave)
{
    std::unique_ptr<BuffBase> buff = MakeBuff(buffData);
    if (!buff)
        return;
    buffList.push_back(std::move(buff));
    if (needSave)
        Save();
}

void BuffManager::AddBuffGroup(int buffGroupId)
{
    for (const BuffData& record : RecordsOfGroup(buffGroupId))
        AddBuffData(record, true);
}

void BuffManager::RemoveBuff(BuffType buffType)
{
    RemoveBuffs([buffType](const BuffBase& buff) { return buff.Type() == buffType; });
}

// Goes from the back, so that an erasure does not shift the buffs still to be looked at. Only
// active ones are undone, as the others would take back an amount they never added.
template <class Condition>
void BuffManager::RemoveBuffs(Condition condition)
{
    const std::size_t before = buffList.size();
    for (std::size_t index = before; index-- > 0;) {
        if (!condition(*buffList[index]))
            continue;
        if (buffList[index]->IsActive())
            buffList[index]->DeactiveBuff();
        buffList.erase(buffList.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Update comes through here at every check, so the player data is written only when something
    // was removed.
    if (buffList.size() != before)
        Save();
}

void BuffManager::Save()
{
    std::vector<BuffData>& records = DataManager::Instance().GetUserBuffDatas();
    records.clear();
    for (const auto& buff : buffList)
        records.push_back(buff->Data());
    DataManager::Instance().SaveData();
}

// The buff never enters the list, so it is neither activated nor saved, and the caller owns it.
std::unique_ptr<BuffBase> BuffManager::PreviewFirstBuff(int buffGroupId)
{
    const std::vector<BuffData> records = RecordsOfGroup(buffGroupId);
    return records.empty() ? nullptr : Instance().MakeBuff(records.front());
}

// Both an unknown class and unreadable parameters end in null, so that one bad record does not
// stop the rest from loading.
std::unique_ptr<BuffBase> BuffManager::MakeBuff(const BuffData& buffData) const
{
    std::unique_ptr<BuffBase> buff = Utils::CreateBuffInstance<BuffBase>(buffData.buffName);
    try {
        if (buff)
            buff->Init(buffData);
        return buff;
    } catch (const std::exception& error) {
        Log::Warning("The buff {} \"{}\" is skipped: {}", buffData.buffName, buffData.buffParams, error.what());
        return nullptr;
    }
}

} // namespace qb
