#pragma once

#include "core/config/LineConfigs.h"
#include "core/config/MapConfigs.h"
#include "core/config/MiscConfig.h"
#include "core/config/OfferConfigs.h"
#include "core/config/ProgressConfigs.h"
#include "core/config/RewardConfigs.h"
#include "core/config/ServiceConfigs.h"
#include "core/config/ShopConfigs.h"
#include "core/config/TransportConfigs.h"
#include "engine/json/OrderedMap.h"

// What ConfigManager keeps. Everything else goes through ConfigManager.h; a test may change Global<ConfigTables>().

namespace qb {

template <class Row>
using Table = OrderedMap<int, Row>;

// The tables that the main set and the event set each have.
struct SceneTables {
    std::string initDataString;
    AdDoubleConfig adDoubleConfig;
    std::vector<AdVipConfig> adVipConfigs;
    Table<PackageConfig> PackageConfigs;
    Table<PrestigeConfig> PrestigeConfigs;
    Table<VanCargoConfig> VanCargoConfigs;
    Table<VanCountConfig> VanCountConfigs;
    Table<ConveyorConfig> ConveyorConfigs;
    Table<ConveyorInConfig> ConveyorInPriceConfigs;
    Table<ConveyorOutConfig> ConveyorOutConfigs;
    Table<SortingCountConfig> sortingCountConfigDic;
    Table<SortingTimeConfig> sortingTimeConfigDic;
    Table<MilestoneConfig> milestoneConfigDic;
    Table<BonusCoinsConfig> BonusCoinsConfigs;
    Table<GemShopConfig> gemShopConfigs;
    Table<ShopPanelConfig> shopPanelConfigs;
};

struct UserData;

// Throws, naming the field, for a record that these tables cannot play: gold that is not a number, or a prestige
// level, van level or conveyor level that lies outside them.
void RequirePlayable(const UserData& record, const SceneTables& tables);

// The tables that serve both scenes.
struct SharedTables {
    MiscConfig miscConfig;
    std::string langString;
    Table<ItemConfig> itemConfigs;
    std::vector<TechConfig> TechConfigs;
    Table<TaskConfig> TaskConfigs;
    AdVanPackageConfig adVanPackageConfig;
    TutorialConfig tutorialConfig;
    Table<TutorialDesc> tutorialDescs;
    Table<ShopConfig> shopConfigs;
    std::vector<IAPConfig> iapConfigList;
    Table<BoxConfig> boxConfigs;
    std::vector<BoxChanceConfig> boxChanceConfigs;
    std::vector<MachineCardConfig> machineCardConfigs;
    Table<NoticeConfigData> noticeConfigs;
    Table<AnalysisAdjustConfig> AnalysisAdjustConfigs;
    Table<EventSceneReward> eventSceneRewards;
    Table<ShopPackageConfig> shopPackagesA;
    Table<ShopPackageConfig> shopPackagesB;
    Table<BuffGroupConfig> buffGroupConfigs;
    Table<ResourceConfig> resourcesConfigs;
    Table<LuckySpinConfig> luckySpinConfigs;
    Table<CoffeeMakeConfig> CoffeeMakeConfigs;
    std::vector<CoffeeGameConfig> CoffeeGameConfigList;
};

// Both sets, parsed. Selecting a scene parses nothing, and so cannot fail halfway.
struct ConfigSets {
    // The texts are in the orders of ConfigFiles. Throws, naming the file, for one that is missing or unfit, and for
    // an initial record that its own set cannot play.
    static ConfigSets Parse(const std::vector<std::string>& mainTexts, const std::vector<std::string>& eventTexts);

    SharedTables shared;
    SceneTables main;
    SceneTables event;
    Table<ShopPanelConfig> secondEventShopPanel;
};

// The plain files of the read-only folder.
struct LocalTables {
    using PresortPaths = std::map<std::string, std::vector<PresortPath>>;

    // The texts are in the order of ConfigFiles::LocalFiles.
    static LocalTables Parse(const std::vector<std::string>& texts);

    // The texts as they were read, by file name.
    std::map<std::string, std::string, std::less<>> localFilesConfigs;
    std::vector<ItemData> mapItems;
    std::map<int, std::map<int, std::vector<VanPoint>>> vanPathConfigDic;
    PresortPaths mainPresortPaths;
    PresortPaths eventPresortPaths;
};

struct ConfigTables {
    const SceneTables& Selected() const { return isMainScene ? sets.main : sets.event; }
    // The presorter's paths of the selected scene, by name.
    const LocalTables::PresortPaths& PresortPathDic() const
    {
        return isMainScene ? local.mainPresortPaths : local.eventPresortPaths;
    }
    // The shop packages of the group that the misc record chose.
    const Table<ShopPackageConfig>& ShopPackageConfigs() const
    {
        return isPackageGroupA ? sets.shared.shopPackagesA : sets.shared.shopPackagesB;
    }

    ConfigSets sets;
    LocalTables local;

    bool isMainScene = true;
    int eventResourceId = 1;
    bool isPackageGroupA = true;
    bool isVerified = false;
    bool isVideoVerified = false;

    // Derived: the sorting rows of every line and level, by line and then in file order, and the next two by line id,
    // all from the selected set.
    std::vector<SortingCountData> SortingCountConfigs;
    std::vector<SortingTimeData> SortingTimeConfigs;
    Table<std::vector<MilestoneData>> MilestoneConfigs;
    Table<std::vector<AdVipConfig>> AdVipConfigs;
    Table<std::vector<TutorialDesc>> TutorialDescDic;
    // A quest's reward quantity by its id.
    Table<int> taskRewardDic;
};

} // namespace qb
