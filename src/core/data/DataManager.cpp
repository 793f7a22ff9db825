/*
 * Keeps the player's record and a set of reactive mirrors of its fields, so that the game reads
 * and changes the mirrors while the record follows. InitUserData adopts a record, fills the
 * mirrors and starts the managers; InitDataEvent then subscribes the handlers that write changes
 * back. Two pointers share the work: mainUserData holds what both scenes have in common, and
 * userData is the event's record in the event scene and the same object as mainUserData elsewhere.
 */
#include "core/data/DataManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/ConfigTables.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataHelper.h"
#include "core/data/SceneManager.h"
#include "core/foundation/Settings.h"
#include "core/ports/ManagerStarter.h"
#include "engine/core/Log.h"
#include "services/LanguageSDK.h"
#include "services/SDKManager.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// Both a text that cannot be parsed and one that parses to NaN end in the same error, which names
// the field.
BigDouble ParseGold(std::string_view field, const std::string& text)
{
    try {
        const BigDouble amount = BigDouble::Parse(text);
        if (!std::isnan(amount.Numerator()))
            return amount;
    } catch (const std::exception&) {
        // Reported below, with the name of the field.
    }
    throw std::runtime_error(fmt::format("The record's {} is not a number: \"{}\"", field, text));
}

// Prestige indices run from 1 up to and including the table's count.
void RequirePrestigeRow(int index)
{
    if (index < 1 || index > ConfigManager::GetPrestigeCount())
        throw std::runtime_error(fmt::format("The record's prestige_index {} is outside the table", index));
}

// Stops at the ends of the range, so that a huge reward cannot turn into a debt.
void Add(Reactive<int>& balance, int64_t amount)
{
    // The sum is formed in 64 bits before it is clamped: 2,147,483,000 plus 1,000 stops at
    // 2,147,483,647 instead of wrapping to a negative number.
    balance.Set(static_cast<int>(std::clamp<int64_t>(balance.Get() + amount, INT32_MIN, INT32_MAX)));
}

} // namespace

// Calls `visit` with each mirror whose field holds its value as it is, and that field.
template <class Visitor>
void DataManager::VisitPlainMirrors(Visitor visit)
{
    // This list serves both loading and writing back, so a pair added here gets both. The fields
    // up to coupon come from mainUserData and are therefore shared by the main and event scenes.
    visit(gem, mainUserData->gem);
    visit(musicToggle, mainUserData->music_toggle);
    visit(soundToggle, mainUserData->sound_toggle);
    visit(noAd, mainUserData->no_ad);
    visit(noAdPopupCounter, mainUserData->no_ad_popup_counter);
    visit(coupon, mainUserData->coupon);
    // From here on the fields belong to the current scene's record.
    visit(coffeeBuff, userData->coffee_buff);
    visit(vanCargoLevel, userData->van_cargo_level);
    visit(vanCountLevel, userData->van_count_level);
    visit(taskRank, userData->task_rank);
    visit(adDoubleCount, userData->ad_double_count);
    visit(conveyorLevel, userData->conveyor_level);
    visit(conveyorInStock, userData->conveyor_in_stock);
    visit(conveyorOutStock, userData->conveyor_out_stock);
    visit(newUser, userData->new_user);
    visit(tutorialStep, userData->tutorial_step);
    visit(optionalTutorial, userData->optional_tutorial);
    visit(optionalTutorialStep, userData->optional_tutorial_step);
    visit(coffeeBeans, userData->coffee_beans);
    visit(doubleIncome, userData->double_income);
    visit(multipleIncomeA, userData->multiple_income);
    visit(offlineManager, userData->offline_manager);
    visit(offlineRevenue, userData->offlineRevenue);
}

void DataManager::InitUserData(std::shared_ptr<UserData> record)
{
    const bool inEvent = SceneManager::Instance().IsEventScene();
    Log::Info("Loaded Data");
    Log::Info("currentScene:{}", inEvent ? "EventScene" : "MainScene");

    // Stays false if any later step throws, and turns true only after the managers have started.
    playable = false;
    load.Clear();
    // The write-back handlers hold references to fields of the old record, so they must end before
    // the pointers below are replaced.
    writeBacks.Clear();
    if (!record || (inEvent && !record->event_userdata))
        throw std::runtime_error("There is no record for the current scene");

    // A scene switch or a rebuild takes the same record again, and it stays its owner's whoever is signed in.
    if (record != mainUserData)
        owner = SDKManager::SDK_Ywid();
    SDKManager::PlayerIdChanged().Subscribe(load, [this] { saveDataTimeId.Dispose(); });
    // Must come before the next line, which moves from `record`.
    userData = inEvent ? record->event_userdata : record;
    mainUserData = std::move(record);
    LoadMirrors();
    RequirePlayable(*userData, Global<ConfigTables>().Selected());

    // Uses the remembered owner, not whoever is signed in at this moment.
    userData->user_id = owner;
    mainUserData->lastVersion = AppVersion();
    mainUserData->locale = LanguageSDK::Instance().GetLocalCode();
    if (ManagerStarter* starter = Port<ManagerStarter>::Find())
        starter->StartManagers();

    playable = true;
    SaveDataToServer();
}

void DataManager::LoadMirrors()
{
    // The maps come first: they point into the record, and must leave the old one even if the gold is refused.
    taskData.Wrap(userData->task_data);
    histroyTaskData.Wrap(userData->histroy_task_data);
    VisitPlainMirrors([](auto& mirror, auto field) { mirror.Reset(field); });
    ts = userData->ts;

    // The buffs have no field in the record, so they return to their defaults. The total is then
    // worked out again, which needs doubleIncome and multipleIncomeA to be loaded already.
    buffMultipleIncomeA.Reset();
    buffMultipleIncomeB.Reset();
    totalMultipleIncomeA.Reset();
    eventSceneRewardShowRedPoint.Reset();
    RefreshTotlaMultipleIncome();

    // These texts can be refused with an exception. Only offline_cache may be empty, which gives a
    // default BigDouble.
    gold.Reset(ParseGold("gold", userData->gold));
    maxGold.Reset(ParseGold("max_gold", userData->max_gold));
    offlineCache.Reset(userData->offline_cache.empty() ? BigDouble()
                                                       : ParseGold("offline_cache", userData->offline_cache));
}

void DataManager::InitDataEvent()
{
    // The handlers point into the records, which only InitUserData replaces, after it has ended them.
    writeBacks.Clear();
    const auto writeText = [this](Reactive<BigDouble>& mirror, std::string& field) {
        mirror.Subscribe(writeBacks, [&field](BigDouble amount) { amount.WriteTo(field); });
    };
    writeText(gold, userData->gold);
    writeText(offlineCache, userData->offline_cache);
    // maxGold follows the gold upwards only, so spending leaves it unchanged.
    gold.Subscribe(writeBacks, [this](BigDouble amount) {
        if (amount > maxGold.Get())
            maxGold.Set(amount);
    });
    writeText(maxGold, userData->max_gold);
    VisitPlainMirrors(
        [this](auto& mirror, auto& field) { mirror.Subscribe(writeBacks, [&field](auto value) { field = value; }); });
    // The total depends on three mirrors, and a change of any one of them recomputes it.
    CombineLatest(
        writeBacks, [this] { RefreshTotlaMultipleIncome(); }, doubleIncome, multipleIncomeA, buffMultipleIncomeA);
    DataHelper::Instance().InitDataEvent();
}

// Moves the player to the next centre by writing straight into the record and then loading it
// again through InitUserData, which brings the mirrors into line. Fields that are not assigned
// here, such as the gems and coffee beans, carry over.
void DataManager::RebuildUserData(const UserData& initUserData)
{
    const int next = userData->prestige_index + 1;
    // Checked before anything changes, so that a rebuild past the last centre costs the player nothing.
    RequirePrestigeRow(next);

    userData->gold = ConfigManager::GetPrestigeConfig(next).startup_coins;
    userData->max_gold = initUserData.gold;
    userData->van_cargo_level = initUserData.van_cargo_level;
    userData->van_count_level = initUserData.van_count_level;
    userData->prestige_index = next;
    userData->generators = initUserData.generators;
    userData->conveyor_level = initUserData.conveyor_level;
    userData->conveyor_in_stock = initUserData.conveyor_in_stock;
    userData->conveyor_out_stock = initUserData.conveyor_out_stock;
    // The next centre has a yard of its own.
    userData->van_trip_seconds = userData->van_hold_seconds = 0;
    InitUserData(mainUserData);

    DataAnalysis::TraceEvent(analytics::UnlockGen{
        .prestige_id = next, .gen_id = 1, .is_first_time = false, .scene_name = "MainScene", .resource_id = -1});
}

// Only records the choice and stores it on the device; userData keeps pointing at the old scene's
// record until InitUserData runs.
void DataManager::SelectScene(SceneType sceneType)
{
    mainUserData->current_scene = sceneType;
    SaveDataCache();
}

void DataManager::SetTime(int64_t deviceSeconds)
{
    // `ts` has no write-back handler, so the record's field is set here as well.
    ts = deviceSeconds;
    userData->ts = deviceSeconds;
}

void DataManager::AddGold(double num)
{
    // The sign is dropped, so -5 also adds 5. The BigDouble overload keeps the sign, and UseGold
    // relies on that to subtract.
    AddGold(BigDouble(std::abs(num)));
}

void DataManager::AddGold(BigDouble num)
{
    const BigDouble sum = gold.Get() + num;
    // Once stored, such gold would keep the record from ever loading again.
    if (std::isnan(sum.Numerator()))
        throw std::invalid_argument("An amount of gold is not a number");
    gold.Set(sum);
}

void DataManager::UseGold(double price)
{
    // Does not compare the price with the balance; that is left to the caller.
    AddGold(BigDouble(-std::abs(price)));
}

void DataManager::AddGem(int num)
{
    // Widened before std::abs, because the absolute value of the lowest int does not fit in an
    // int.
    Add(gem, std::abs(int64_t{num}));
}

void DataManager::UseGem(int price, bool isAdd)
{
    // With isAdd false the call changes nothing.
    if (isAdd)
        Add(gem, -std::abs(int64_t{price}));
}

void DataManager::_useGem(int price)
{
    // Unlike UseGem this keeps the sign, so a negative price adds gems.
    Add(gem, -int64_t{price});
}

void DataManager::CheckFromOffline(int num, bool isUse)
{
    Log::Info("Data Manager Add Gem {}", num);
    // Takes the gems when isUse is true; otherwise the call only logs.
    UseGem(num, isUse);
}

void DataManager::AddCoupon(int num)
{
    // The sign is kept here too, so a negative number takes coupons away.
    Add(coupon, num);
}

void DataManager::UseCoupon()
{
    if (coupon.Get() > 0)
        Add(coupon, -1);
}

void DataManager::RefreshTotlaMultipleIncome()
{
    // The boosters add up and the doubling multiplies their sum: 3 and 2 with doubleIncome give
    // 10. With no boosters the sum of 0 is raised to 1, so that income is not multiplied by zero.
    const int boosters = std::max(multipleIncomeA.Get() + buffMultipleIncomeA.Get(), 1);
    totalMultipleIncomeA.Set((doubleIncome.Get() ? 2 : 1) * boosters);
}

} // namespace qb
