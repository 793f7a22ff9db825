#include "core/config/HotUpdateManager.h"

#include "core/config/ConfigCache.h"
#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/foundation/Crypto.h"
#include "core/foundation/Settings.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr int changedTimeout = 4242;

class HotUpdateTest : public EngineTest {
protected:
    // Starts the game anew, against a host that serves `hosted`.
    void Load()
    {
        RestartEngine();
        requests.clear();
        Http::Mount(scope, HotUpdateManager::Host(), [this](const HttpRequest&, std::string_view path) {
            const auto file = hosted.find(requests.emplace_back(path));
            return file == hosted.end() ? HttpResponse{404} : HttpResponse{200, file->second};
        });
        HotUpdateManager::LoadingEvent().Subscribe(scope, [this](const std::string& step) { steps.push_back(step); });
        EXPECT_EQ(Await(HotUpdateManager::StartLoadConfig()), 1);
    }

    void Publish(const std::string& name, const std::string& bytes)
    {
        hosted[name] = bytes;
        digests.Set(name, Crypto::GetMd5Hash(bytes));
        hosted["version.json"] = digests.Dump();
    }

    void PublishChangedTable()
    {
        const std::string secret = Settings::Factory().aesSecret;
        Json misc = Json::Parse(Crypto::DecryptStringFromBytes_Aes_FromBase64(Factory("misc_config.json"), secret));
        misc.Set("mailTimeout", changedTimeout);
        Publish("misc_config.json", Crypto::EncryptStringToBytes_Aes_ToBase64(misc.Dump()));
    }

    static bool TableIsChanged() { return ConfigManager::GetMiscConfig().mailTimeout == changedTimeout; }
    static std::string Factory(const std::string& name) { return Files::Read(Files::AssetPath("cache/" + name)); }
    static bool IsFactoryCopy(const std::string& name)
    {
        return Files::Read(ConfigCache::GetPath(name)) == Factory(name);
    }

    std::map<std::string, std::string> hosted;
    Json digests;
    std::vector<std::string> requests;
    std::vector<std::string> steps;
};

TEST_F(HotUpdateTest, ADeadHostLeavesTheFactoryCopies)
{
    Load();
    EXPECT_EQ(requests, std::vector<std::string>(6, "version.json"));
    EXPECT_NEAR(Time::Now(), 5, 0.5);
    EXPECT_THAT(steps, ElementsAre("StartLoad", "CheckLocalFiles", "LoadRemoteVersionFile", "TryCheckConfig"));
    EXPECT_TRUE(Preferences::HasKey(HotUpdateManager::FileVersion));
}

TEST_F(HotUpdateTest, AChangedTableArrivesOnceAndStays)
{
    Publish("item.json", Factory("item.json"));
    Publish("../escaped.json", "outside the cache");
    PublishChangedTable();
    Load();
    EXPECT_TRUE(TableIsChanged());
    EXPECT_THAT(requests, ElementsAre("version.json", "misc_config.json"));

    fs::remove(ConfigCache::GetPath("tech.json"));
    Load();
    EXPECT_TRUE(TableIsChanged());
    EXPECT_THAT(requests, ElementsAre("version.json"));

    hosted.clear();
    Load();
    EXPECT_TRUE(TableIsChanged());
}

TEST_F(HotUpdateTest, GarbageFromTheHostChangesNothing)
{
    PublishChangedTable();
    Publish("item.json", "never served");
    hosted.erase("item.json");
    Load();
    EXPECT_EQ(std::ranges::count(requests, "item.json"), 3);
    EXPECT_FALSE(TableIsChanged());

    for (const char* garbage : {"", "<html>", "null", "[1]", R"({"misc_config.json": 5})",
                                R"({"misc_config.json": "0123456789abcdef0123456789abcdef"})"}) {
        hosted["version.json"] = garbage;
        Load();
        EXPECT_FALSE(TableIsChanged()) << garbage;
    }
}

TEST_F(HotUpdateTest, ABadTableGivesWayToTheFactoryCopies)
{
    const std::pair<std::string, std::string> cases[] = {
        {"item.json", "{"}, {"event_package.json", "[1]"}, {"shop_package_b.json", "7"}};
    for (const auto& [name, text] : cases) {
        digests = {};
        Publish(name, Crypto::EncryptStringToBytes_Aes_ToBase64(text));
        Load();
        EXPECT_THAT(requests, testing::Contains(name));
        EXPECT_TRUE(IsFactoryCopy(name)) << name;
    }
}

TEST_F(HotUpdateTest, ASetThatANewPlayerCannotStartFromKeepsTheLastGoodOne)
{
    PublishChangedTable();
    Load();
    ASSERT_TRUE(TableIsChanged());

    // Each matches its digest and reads as a record; the game could not play any of them.
    const std::pair<std::string, Json::Member> cases[] = {{"init_data.json", {"gold", "lots"}},
                                                          {"init_data.json", {"max_gold", ""}},
                                                          {"init_data.json", {"prestige_index", 99}},
                                                          {"init_data.json", {"ban_user", true}},
                                                          {"init_data.json", {"forceUpdateVersion", AppVersion()}},
                                                          {"event_init_data.json", {"van_cargo_level", 0}},
                                                          {"event_init_data.json", {"conveyor_level", -1}}};
    for (const auto& [name, fault] : cases) {
        const std::string secret = Settings::Factory().aesSecret;
        Json record = Json::Parse(Crypto::DecryptStringFromBytes_Aes_FromBase64(Factory(name), secret));
        record.Set(fault.first, fault.second);
        Publish(name, Crypto::EncryptStringToBytes_Aes_ToBase64(record.Dump()));
        Load();
        EXPECT_THAT(requests, testing::Contains(name));
        EXPECT_TRUE(IsFactoryCopy(name)) << name << " " << fault.first;
        EXPECT_TRUE(TableIsChanged()) << "the last good set is the one in use";
        EXPECT_EQ(
            Json::Parse(ConfigManager::GetInitUserDataString())["gold"],
            Json::Parse(Crypto::DecryptStringFromBytes_Aes_FromBase64(Factory("init_data.json"), secret))["gold"]);
        hosted.erase(name);
        digests = Json::Parse(hosted["version.json"]);
        digests.Erase(name);
        hosted["version.json"] = digests.Dump();
    }
}

TEST_F(HotUpdateTest, ADamagedCacheIsRepairedWithoutAHost)
{
    Load();
    for (const std::string name : {"task.json", "event_milestone.json"}) {
        for (const char* damage : {"", "not Base64", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
            Files::Replace(ConfigCache::GetPath(name), damage);
            Load();
            EXPECT_TRUE(IsFactoryCopy(name)) << name << ": " << damage;
        }
    }
}

TEST_F(HotUpdateTest, AnUnwritableCacheIsKeptInMemory)
{
    Files::Replace(ConfigCache::GetDataPath(), "a file where the folder should be");
    PublishChangedTable();
    Load();
    EXPECT_TRUE(TableIsChanged());
    EXPECT_FALSE(Preferences::HasKey(HotUpdateManager::FileVersion));
}

TEST_F(HotUpdateTest, FactoryCopiesStayReadableUnderAnotherSecret)
{
    Files::Replace(Files::DataPath("settings.json"), R"({"aesSecret": "0123456789abcdef"})");
    PublishChangedTable();
    Load();
    EXPECT_TRUE(TableIsChanged());
}

TEST_F(HotUpdateTest, ABrokenInstallationFailsAndIsNotMarkedInstalled)
{
    options.assetFolder = folder.Path() / "assets";
    Files::Replace(options.assetFolder / "cache_files.json", R"(["item.json"])");
    RestartEngine();
    EXPECT_THROW(Await(HotUpdateManager::StartLoadConfig()), StepError);
    EXPECT_FALSE(Preferences::HasKey(HotUpdateManager::FileVersion));
}

} // namespace
} // namespace qb
