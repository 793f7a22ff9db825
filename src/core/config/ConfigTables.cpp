/*
 * Turns the raw config texts into typed tables and refuses a set that is incomplete or that a new
 * player could not start from. A FileSet pairs names with texts by position and puts the file's
 * name into its errors. ConfigSets::Parse reads the shared and main tables from one list of texts
 * and the event tables from another; LocalTables::Parse does the same for the local files. Every
 * refusal is thrown, so a caller gets a complete result or none.
 */
#include "core/config/ConfigTables.h"

#include "core/config/ConfigFiles.h"
#include "core/data/UserData.h"
#include "core/foundation/BigDouble.h"
#include "engine/json/JsonMapper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace qb {
namespace {

// The texts of one set of files, by name.
class FileSet {
public:
    // The prefix appears only in error messages, where it tells an event file from the main file
    // of the same name.
    FileSet(std::span<const std::string_view> names, const std::vector<std::string>& texts,
            std::string_view prefix = {})
        : names(names), texts(texts), prefix(prefix)
    {
    }

    const std::string& Text(std::string_view name) const
    {
        // An unknown name gives the index just past the names. Too few texts are noticed only when
        // a missing one is asked for: with three texts, the fourth name fails.
        const size_t index = std::ranges::find(names, name) - names.begin();
        Require(index < texts.size(), name, "the text is missing");
        return texts[index];
    }

    // Gives the file's JSON too, for checks that the rows cannot answer.
    template <class T>
    Json Read(std::string_view name, T& table) const
    {
        // Only JSON errors are wrapped here, to add the file's name; the error that Text throws
        // for a missing text carries it already.
        try {
            Json json = Json::Parse(Text(name));
            table = FromJsonValue<T>(json);
            return json;
        } catch (const JsonError& error) {
            throw Unfit(name, error.what());
        }
    }

    // For a table with one list entry a line. Its row 1 says how many lines there are.
    template <class Row>
    void ReadLineTable(std::string_view name, Table<Row>& table, std::initializer_list<std::string_view> lists) const
    {
        // Only the presence of each list is checked, not its length. A short or empty one passes,
        // and EntryOfLine and MilestoneSpans cope with rows that have no entry for a line.
        const Json json = Read(name, table);
        Require(table.contains(1), name, "row 1 is missing");
        for (const auto& [key, row] : json.AsObject())
            for (const std::string_view list : lists)
                if (!row[list].IsArray())
                    throw Unfit(name, fmt::format("row {} has no list \"{}\"", key, list));
    }

    void Require(bool condition, std::string_view name, std::string_view problem) const
    {
        if (!condition)
            throw Unfit(name, problem);
    }

private:
    // Returns the exception instead of throwing it, so that callers write the throw themselves. It
    // derives from std::exception, which is what TryInitConfig catches and logs.
    std::runtime_error Unfit(std::string_view name, std::string_view problem) const
    {
        return std::runtime_error(fmt::format("{}{}: {}", prefix, name, problem));
    }

    std::span<const std::string_view> names;
    // Borrowed, as are the names and the prefix: the caller's vector must outlive this object, so
    // never build one from a temporary.
    const std::vector<std::string>& texts;
    std::string_view prefix;
};

void RequireNumber(std::string_view field, const std::string& text)
{
    // Stays false when Parse throws, so unreadable text and a NaN numerator end in the same error.
    bool number = false;
    try {
        number = !std::isnan(BigDouble::Parse(text).Numerator());
    } catch (const std::exception&) {
        // Reported below, with the name of the field.
    }
    if (!number)
        throw std::runtime_error(fmt::format("The record's {} is not a number: \"{}\"", field, text));
}

// Looks for the row itself instead of comparing with the table's size, so a gap in the levels is
// refused too.
template <class Row>
void RequireRow(std::string_view field, int level, const Table<Row>& table)
{
    if (!table.contains(level))
        throw std::runtime_error(fmt::format("The record's {} {} is outside the table", field, level));
}

// Runs once for the main files and once for the event files, so both lists must hold every name
// read here. The initial record is parsed first but judged last, because the judgement needs the
// tables filled in between.
void ReadSceneTables(const FileSet& files, SceneTables& tables)
{
    // Kept as text, since each new record is parsed from it, but it must be a record.
    UserData initialRecord;
    files.Read("init_data.json", initialRecord);
    tables.initDataString = files.Text("init_data.json");

    files.Read("ad_double.json", tables.adDoubleConfig);
    files.Read("ad_vip.json", tables.adVipConfigs);
    files.Read("package.json", tables.PackageConfigs);
    files.Read("prestige.json", tables.PrestigeConfigs);
    files.Read("van_cargo.json", tables.VanCargoConfigs);
    files.Read("van_count.json", tables.VanCountConfigs);
    files.Read("conveyor.json", tables.ConveyorConfigs);
    files.Read("conveyor_in.json", tables.ConveyorInPriceConfigs);
    files.Read("conveyor_out.json", tables.ConveyorOutConfigs);
    files.Read("bonus_coins.json", tables.BonusCoinsConfigs);
    files.Read("gem_shop.json", tables.gemShopConfigs);
    files.Read("shop_panel_config.json", tables.shopPanelConfigs);
    files.ReadLineTable("sorting_count.json", tables.sortingCountConfigDic, {"cost", "count"});
    files.ReadLineTable("sorting_time.json", tables.sortingTimeConfigDic, {"cost", "speed"});
    files.ReadLineTable("milestone.json", tables.milestoneConfigDic, {"multiplier", "prefab"});
    // MilestoneSpans checks a line only against the factors and then reads the model at the same
    // index. Five factors with four models are refused; four factors with five models pass.
    for (const auto& [key, row] : tables.milestoneConfigDic)
        files.Require(row.prefab.size() >= row.multiplier.size(), "milestone.json",
                      fmt::format("row {} has fewer models than factors", key));

    // Every new player starts from it, so a set whose own tables cannot play it would keep them all out.
    try {
        // Must follow the reads of the prestige, van and conveyor tables. Its errors name a field
        // but no file, so they are caught and thrown again with the file's name.
        RequirePlayable(initialRecord, tables);
    } catch (const std::runtime_error& error) {
        files.Require(false, "init_data.json", error.what());
    }
    // Only the server rules on a player: a new one who begins banned, or told to update, can never play.
    files.Require(!initialRecord.ban_user, "init_data.json", "a new player would begin banned");
    // An absent version and an empty one both pass; the value is read only when there is one.
    files.Require(!initialRecord.forceUpdateVersion.has_value() || initialRecord.forceUpdateVersion->empty(),
                  "init_data.json", "a new player would be told to update");
}

void ReadSharedTables(const FileSet& files, SharedTables& tables)
{
    // Kept as raw text, so only its presence is checked here. ConfigManager::HandleConfig imports
    // it later.
    tables.langString = files.Text("Lang.txt");
    files.Read("misc_config.json", tables.miscConfig);
    files.Read("item.json", tables.itemConfigs);
    files.Read("tech.json", tables.TechConfigs);
    files.Read("task.json", tables.TaskConfigs);
    files.Read("ad_van_package.json", tables.adVanPackageConfig);
    files.Read("tutorial_config.json", tables.tutorialConfig);
    files.Read("tutorial_desc.json", tables.tutorialDescs);
    files.Read("shop.json", tables.shopConfigs);
    files.Read("iap.json", tables.iapConfigList);
    files.Read("box.json", tables.boxConfigs);
    files.Read("box_chance.json", tables.boxChanceConfigs);
    files.Read("machine_card.json", tables.machineCardConfigs);
    files.Read("notice.json", tables.noticeConfigs);
    files.Read("analysis_adjust.json", tables.AnalysisAdjustConfigs);
    files.Read("event_scene_reward.json", tables.eventSceneRewards);
    // Both package groups are loaded, because the choice between them is made in a separate step,
    // SelectShopPackageGroup.
    files.Read("shop_package.json", tables.shopPackagesA);
    files.Read("shop_package_b.json", tables.shopPackagesB);
    files.Read("buff_group.json", tables.buffGroupConfigs);
    files.Read("icon_resource.json", tables.resourcesConfigs);
    files.Read("lucky_spin.json", tables.luckySpinConfigs);
    files.Read("coffee_make.json", tables.CoffeeMakeConfigs);
    files.Read("coffee_game.json", tables.CoffeeGameConfigList);
}

} // namespace

// Throws std::runtime_error at the first field that does not fit, and changes nothing. The record
// must be judged against the tables of its own scene, since levels that exist in one set may be
// absent from the other.
void RequirePlayable(const UserData& record, const SceneTables& tables)
{
    RequireNumber("gold", record.gold);
    RequireNumber("max_gold", record.max_gold);
    // An empty cache is allowed, unlike an empty gold or max_gold, which goes to the number check.
    if (!record.offline_cache.empty())
        RequireNumber("offline_cache", record.offline_cache);
    const int prestiges = static_cast<int>(std::ssize(tables.PrestigeConfigs));
    // The index must lie within 1 and the row count and also have a row. With rows 1, 2 and 4 the
    // count is 3: index 3 fails for want of a row, and index 4 fails the range although its row
    // exists.
    if (record.prestige_index < 1 || record.prestige_index > prestiges ||
        !tables.PrestigeConfigs.contains(record.prestige_index))
        throw std::runtime_error(
            fmt::format("The record's prestige_index {} is outside the table", record.prestige_index));
    // The yard is built from these rows at once.
    RequireRow("van_cargo_level", record.van_cargo_level, tables.VanCargoConfigs);
    RequireRow("van_count_level", record.van_count_level, tables.VanCountConfigs);
    RequireRow("conveyor_level", record.conveyor_level, tables.ConveyorConfigs);
}

// Each list of texts must be in the order of its name list, since nothing else ties a text to its
// name. The sets are built in a local object, so a failure in the event files discards the main
// tables as well.
ConfigSets ConfigSets::Parse(const std::vector<std::string>& mainTexts, const std::vector<std::string>& eventTexts)
{
    const FileSet mainFiles(ConfigFiles::Files, mainTexts);
    const FileSet eventFiles(ConfigFiles::EventFiles, eventTexts, ConfigFiles::eventPrefix);
    ConfigSets sets;
    ReadSharedTables(mainFiles, sets.shared);
    ReadSceneTables(mainFiles, sets.main);
    ReadSceneTables(eventFiles, sets.event);
    // Read apart from the others because ReadSceneTables also runs on the main files, and this
    // table is filled for the event set alone.
    eventFiles.Read("shop_panel_config2.json", sets.secondEventShopPanel);
    return sets;
}

LocalTables LocalTables::Parse(const std::vector<std::string>& texts)
{
    const FileSet files(ConfigFiles::LocalFiles, texts);
    LocalTables tables;
    // Keeps each raw text under its file name beside the parsed tables. The loop stops at the
    // shorter list, so missing texts are left to the reads below, which throw for any of their
    // four files that is absent.
    for (std::size_t index = 0; index < texts.size() && index < ConfigFiles::LocalFiles.size(); ++index)
        tables.localFilesConfigs.emplace(ConfigFiles::LocalFiles[index], texts[index]);
    files.Read("map_data.json", tables.mapItems);
    files.Read("van_path_exit.json", tables.vanPathConfigDic);
    files.Read("conveyor_path.json", tables.mainPresortPaths);
    files.Read("event1_conveyor_path.json", tables.eventPresortPaths);
    return tables;
}

} // namespace qb
