#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

template <class T>
class Step;
template <class Key, class Value>
class OrderedMap;
enum class BoxType;

// The records are only named here, so that a change to one rebuilds no more than its readers.
struct MiscConfig; // MiscConfig.h

struct MilestoneData; // LineConfigs.h
struct PackageConfig;
struct SortingCountData;
struct SortingTimeData;

struct ConveyorConfig; // TransportConfigs.h
struct ConveyorInConfig;
struct ConveyorOutConfig;
struct VanCargoConfig;
struct VanCountConfig;

struct ItemConfig; // MapConfigs.h
struct ItemData;
struct PresortPath;
struct ResourceConfig;
struct VanPoint;

struct EventSceneReward; // ProgressConfigs.h
struct PrestigeConfig;
struct TaskConfig;
struct TechConfig;
struct TutorialConfig;
struct TutorialDesc;

struct BonusCoinsConfig; // RewardConfigs.h
struct BoxChanceConfig;
struct BoxChanceData;
struct BoxConfig;
struct BuffGroupConfig;
struct CoffeeGameConfig;
struct CoffeeMakeConfig;
struct MachineCardConfig;

struct AdDoubleConfig; // OfferConfigs.h
struct AdVanPackageConfig;
struct AdVipConfig;
struct LuckySpinConfig;

struct GemShopConfig; // ShopConfigs.h
struct IAPConfig;
struct ShopConfig;
struct ShopPackageConfig;
struct ShopPanelConfig;

struct NoticeConfigData; // ServiceConfigs.h

// Holds the design tables and answers every question about them. The tables of the centre exist twice, in the main
// set and in the event set, and are read from whichever is selected; all others serve both scenes.
//
// Rows are returned as copies. What is returned by reference is the table itself, which the next load replaces: do
// not keep it. Lists and searches follow the order of the file. A lookup throws std::out_of_range for a missing row
// unless it says otherwise; a "zero row" is a record with nothing filled in.
class ConfigManager {
public:
    // Loading, in the order of the start-up chain.

    // Parses and checks the decrypted texts of ConfigFiles::Files and ConfigFiles::EventFiles, given in those orders.
    // When any is unfit it logs a warning, answers false and keeps the tables that it had.
    static bool TryInitConfig(const std::vector<std::string>& mainSceneConfigArray,
                              const std::vector<std::string>& eventSceneConfigArray);
    static void CheckVerifiedVersion();
    // Builds the derived tables, imports the texts and selects the main set. Yields "ok".
    static Step<std::string> HandleConfig();
    // Reads ConfigFiles::LocalFiles. Yields "Success".
    static Step<std::string> LoadLoadStreamingAssetsConfig();
    // These also set the resource path infix.
    static void SelectMainSceneConfig();
    static void SelectEventSceneConfig(int resourceId);
    static void SelectShopPackageGroup();
    // Offers the misc record to the remote-config service as its defaults.
    static void CoverRemoteMiscConfig();

    static bool IsMainScene();
    // Whether this is one of the two review builds. Once true, they stay so.
    static bool IsVerified();
    static bool IsVideoVerified();

    static const MiscConfig& GetMiscConfig();
    static const std::string& GetInitUserDataString();

    // Sorting lines.

    static bool HasPackageConfig(int genId);
    // A missing row is reported, and line 1's is given.
    static PackageConfig GetPackageConfig(int genId);
    // Zero rows for a line or level that does not exist.
    static SortingCountData GetSortingCountByLevel(int genId, int level);
    static SortingTimeData GetSortingTimeByLevel(int genId, int level);
    // A level that no span holds is reported, and gives nothing.
    static std::optional<MilestoneData> GetMilestoneDataByLevel(int genId, int level);

    // Vans and conveyor. "IsMax" means that the level has no row: ask about the one after the current.

    static VanCargoConfig GetVanCargoConfigByLevel(int level);
    static VanCountConfig GetVanCountConfigByLevel(int level);
    static ConveyorConfig GetConveyorConfig(int level);
    static bool GetVanCargoLevelIsMax(int level);
    static bool GetVanCountLevelIsMax(int level);
    static bool GetConveyorLevelIsMax(int level);
    static ConveyorInConfig GetConveyorInPriceConfig(int placeCount);
    static ConveyorOutConfig GetConveyorOutConfig(int outletCount);
    // How many unloading places, or outlets, a prestige index allows.
    static int GetConveyorInStockLimitBy(int prestige);
    static int GetConveyorOutStockLimitBy(int prestige);
    static int GetConveyorInMaxStock();
    static int GetConveyorOutMaxStock();
    static float GetReportFactor1();
    static float GetReportFactor2();

    // The map.

    static const std::vector<ItemData>& GetMapItems();
    static ItemConfig GetItemConfig(int id);
    static const std::vector<PresortPath>& GetPresortPathList(const std::string& name);
    // By path id. A missing scene is reported, and scene 1's are given, or null.
    static const std::map<int, std::vector<VanPoint>>* GetVanPathExit(int sceneIx);
    static ResourceConfig GetResourceConfig(int id); // or a zero row

    // Progress.

    // Beyond the last level it makes a row that can never be bought, and answers false.
    static bool GetPrestigeConfig(int index, PrestigeConfig& row);
    static PrestigeConfig GetPrestigeConfig(int index);
    static std::vector<PrestigeConfig> GetAllPrestigeConfigs();
    static int GetPrestigeCount();
    // The product of the factors of all levels up to this one.
    static float GetPrestigeProfit(int index);

    static const std::vector<TechConfig>& GetAllTechConfigs();
    static TechConfig GetTechConfig(int typeId, int level); // or a zero row

    // A missing quest is reported, and gives a zero row.
    // A row of zeros for an unknown id. Good until the tables are loaded anew.
    static const TaskConfig& GetTaskConfig(int id);
    static int GetTaskRewardCount(int id);
    static int GetTaskRankid(int id); // or 0
    // The quest of the lowest rank above this one, or 0.
    static int GetNextTaskId(int taskRank);
    static int GetTaskCount();

    static TutorialConfig GetTutorialConfig();
    static bool HasTutorialDescs(int step);
    static const std::vector<TutorialDesc>& GetTutorialDescs(int step);

    static const OrderedMap<int, EventSceneReward>& GetEventSceneRewards();
    static EventSceneReward GetEventSceneRewardById(int id); // or a zero row

    // Rewards.

    static BuffGroupConfig GetBuffGroupConfig(int id); // or a zero row
    static std::vector<BonusCoinsConfig> GetBonusCoinsConfigs();
    static BoxConfig GetBoxConfig(BoxType type);
    static std::vector<BoxChanceData> GetBoxChanceConfigs(int group);
    // A line's rows by rising level.
    static std::vector<MachineCardConfig> GetMachineCardConfig(int genId);
    static MachineCardConfig GetMachineCardConfig(int genId, int level); // or a zero row
    static CoffeeMakeConfig GetCoffeeMakeConfig(int index);
    static const std::vector<CoffeeGameConfig>& GetCoffeeGameConfigList();
    static CoffeeGameConfig GetCoffeeGameConfigById(int rewardId); // or a zero row

    // Video offers.

    static AdDoubleConfig GetAdDoubleConfig();
    static AdVanPackageConfig GetAdVanPackageConfig();
    static const std::vector<AdVipConfig>* GetAdVipConfigs(int genId); // or null
    static std::vector<LuckySpinConfig> GetLuckySpinConfigsByGroup(int groupId);
    static bool HasLuckySpinGroup(int groupId);
    // A missing row is reported, and gives nothing.
    static std::optional<std::vector<LuckySpinConfig>> GetLuckySpinConfig(int id);

    // The shop.

    static std::vector<std::string> GetAllProductIds();
    static IAPConfig GetIAPConfig(std::string_view productId); // or a zero row
    static ShopConfig GetShopConfigById(int id);
    static std::optional<ShopConfig> GetShopConfigByProductId(std::string_view productId);
    static std::vector<ShopConfig> GetShopGemList();
    static const OrderedMap<int, ShopPackageConfig>& GetShopPackageConfigs();
    static std::optional<ShopPackageConfig> GetShopPackageConfig(int id);
    static std::optional<ShopPackageConfig> GetShopPackageConfig(int id, std::string_view productId);
    static std::vector<int> GetShopPackageConfigByType(int type);
    // The shop's layout in the selected scene.
    static const OrderedMap<int, ShopPanelConfig>& GetShopEventConfigs();
    static GemShopConfig GetGemShopConfig(int id); // or a zero row

    // Services.

    static NoticeConfigData GetNoticeConfig(int id);
    static NoticeConfigData GetNoticeConfig(std::string_view type);
    static std::string GetAnalysisAdjustToken(int id); // or the empty text
};

} // namespace qb
