#include "core/config/ConfigManager.h"
#include "core/config/ConfigTables.h"
#include "core/data/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Sprite.h"
#include "engine/json/Json.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Files.h"
#include "logistics/model/Generator.h"
#include "logistics/model/MapManager.h"
#include "support/GameTest.h"

#include <regex>

// Whatever a template, a table or the code names must be there, in the main scene and in both events. Each is loaded
// as the game loads it, so that a missing one is reported and fails the test.
namespace qb {
namespace {

// As the scene would ask for it: in an event, its own copy or the main scene's.
std::string InScene(std::string_view path)
{
    constexpr std::string_view product = "Quellbrook/";
    return fmt::format("Quellbrook{}/{}", SceneManager::Instance().resourceId, path.substr(product.size()));
}

using Resources = GameTest;

// Event templates have paths of their own, so this covers both events too.
TEST_F(Resources, EveryTemplateBuildsWithTheSpritesTextsAndTemplatesThatItNames)
{
    Launch("tests/saves/late.json");
    for (const std::string& path : Prefab::AllPaths()) {
        SCOPED_TRACE(path);
        const Node built = Prefab::Find(path).Build();
    }
}

class ResourcesInScene : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The main scene for 0, else the event of this theme.
    void Open(int eventTheme)
    {
        if (eventTheme == 0)
            return Launch("tests/saves/late.json");
        Json record = Json::Parse(Files::Read("tests/saves/event.json"));
        Json round = record["event_sceneData"];
        round.Set("resourceId", eventTheme);
        record.Set("event_resourceId", eventTheme);
        record.Set("event_sceneData", round);
        const std::filesystem::path file = folder.Path() / "event.json";
        Files::Replace(file, record.Dump());
        Launch(file.string());
        ASSERT_EQ(SceneManager::Instance().resourceId, fmt::format("/Event{}", eventTheme));
    }
};

TEST_P(ResourcesInScene, EveryPictureModelAndLineNameOfTheTablesIsThere)
{
    Open(GetParam());
    const ConfigTables& tables = Global<ConfigTables>();
    for (const PrestigeConfig& centre : ConfigManager::GetAllPrestigeConfigs()) {
        EXPECT_TRUE(Sprite::Load("Quellbrook/Images/Prestige/" + centre.icon)) << centre.id;
        // Each event theme names its lines itself.
        for (int line = 1; line <= centre.generatorCount; ++line)
            EXPECT_FALSE(Generator::GetName(line).empty() || Generator::GetDescription(line).empty()) << line;
    }
    for (const TechConfig& tech : ConfigManager::GetAllTechConfigs())
        EXPECT_TRUE(Sprite::Load(InScene(tech.icon))) << tech.icon;
    for (const MachineCardConfig& card : tables.sets.shared.machineCardConfigs) {
        EXPECT_TRUE(Sprite::Load("Quellbrook/Images/Cards/" + card.image)) << card.gen;
        EXPECT_TRUE(Prefab::Load(InScene("Quellbrook/Prefabs/Generator/" + card.machine_prefab))) << card.gen;
    }
    for (const CoffeeGameConfig& prize : ConfigManager::GetCoffeeGameConfigList())
        EXPECT_TRUE(Sprite::Load(fmt::format("Quellbrook/Images/Coffee/reward_icon{}", prize.squars)))
            << prize.reward_id;
    // The wheel's wedges name their pictures by the id of a resource.
    for (const auto& [id, wedge] : tables.sets.shared.luckySpinConfigs)
        EXPECT_TRUE(tables.sets.shared.resourcesConfigs.contains(std::stoi(wedge.icon))) << id;
    for (const auto& [id, resource] : tables.sets.shared.resourcesConfigs) {
        SCOPED_TRACE(resource.path);
        if (resource.type == ResourceConfig::spriteType)
            EXPECT_TRUE(Sprite::Load(resource.path));
        else if (resource.type == ResourceConfig::templateType)
            EXPECT_TRUE(Prefab::Load(resource.path));
        else
            EXPECT_TRUE(MapManager::GetDisplayItem(resource.path));
    }
    // Each line's parcels come in every box of their range.
    for (const auto& [level, conveyor] : tables.Selected().ConveyorConfigs) {
        for (std::size_t line = 0; line < conveyor.package_id.size(); ++line) {
            const std::string range = line < conveyor.show_icon.size() ? conveyor.show_icon[line] : "1-1";
            const auto dash = range.find('-');
            ASSERT_NE(dash, std::string::npos) << level;
            for (int box = std::stoi(range.substr(0, dash)); box <= std::stoi(range.substr(dash + 1)); ++box) {
                const auto path =
                    fmt::format("Quellbrook/Prefabs/Package/Package_{}_{}", conveyor.package_id[line], box);
                EXPECT_TRUE(Prefab::Load(InScene(path))) << level;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ResourcesInScene, testing::Values(0, 1, 2), [](const auto& info) {
    return info.param ? fmt::format("Event{}", info.param) : std::string("Main");
});

// The code spells out some paths, keys and sounds in full. The literals that a call takes whole are read from the
// sources, each with the loader that its call uses; those that are built up, as "Images/" + name, are the callers'.
// The clips that the audio manager lists are loaded at every start, and so in every test that launches the game.
TEST_F(Resources, EveryPathKeyAndSoundThatTheCodeSpellsOutIsThere)
{
    Launch("tests/saves/late.json");
    const std::regex resource(R"re("(Quellbrook/(Images|Prefabs)/[^"{]*[^/"])"(?!\s*\+))re");
    const std::regex text(R"re(Localization::(?:Get|Format|FormatList)\("([^"]+)")re");
    const std::regex sound(R"re(Sounds::Play(?:Low)?\(([^;]*)\);)re");
    const std::regex word(R"re("(\w+)")re");
    // A folder is named without its slash, too.
    const std::vector<std::string> templates = Prefab::AllPaths();
    const auto IsFolder = [this](const std::string& path) {
        return std::filesystem::is_directory(options.assetFolder / "sprites" / path);
    };
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (!entry.is_regular_file())
            continue;
        const std::string source = Files::Read(entry.path());
        SCOPED_TRACE(entry.path().string());
        for (std::sregex_iterator match(source.begin(), source.end(), resource), end; match != end; ++match, ++found) {
            const std::string path = (*match)[1];
            if ((*match)[2] == "Images")
                EXPECT_TRUE(IsFolder(path) || Sprite::Load(path)) << path;
            else
                EXPECT_TRUE(std::ranges::any_of(templates, [&](auto& each) { return each.starts_with(path + '/'); }) ||
                            Prefab::Load(path))
                    << path;
        }
        for (std::sregex_iterator match(source.begin(), source.end(), text), end; match != end; ++match, ++found)
            EXPECT_TRUE(Localization::Has((*match)[1].str())) << (*match)[1];
        for (std::sregex_iterator call(source.begin(), source.end(), sound), end; call != end; ++call) {
            const std::string arguments = (*call)[1];
            for (std::sregex_iterator name(arguments.begin(), arguments.end(), word); name != end; ++name, ++found) {
                // The clips' files are named in lower case.
                std::string clip = (*name)[1];
                std::ranges::transform(clip, clip.begin(), [](unsigned char letter) { return std::tolower(letter); });
                EXPECT_GT(Audio::Get().Load("Quellbrook/Sound/" + clip).seconds, 0) << clip;
            }
        }
    }
    // The sources were found, and the patterns still match how the code is written.
    EXPECT_GT(found, 200);
}

} // namespace
} // namespace qb
