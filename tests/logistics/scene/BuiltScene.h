/*
 * Opens the game in a chosen centre or event with its lines built and its upgrades bought, for
 * tests that run once for each scene. It takes a late save as the base, overwrites the fields that
 * matter, writes the result to the test's folder and launches it from there.
 */
#pragma once

#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "engine/json/JsonMapper.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace qb {

// A theme of 0 means an ordinary centre; any other value is the event's resource number.
struct SceneCase {
    int centre;
    int lines;
    int eventTheme = 0;
};

// Every centre with all its lines, and the two events.
inline const SceneCase everyScene[] = {{1, 4},  {2, 5},  {3, 6},  {4, 8},    {5, 9},   {6, 11},
                                       {7, 12}, {8, 14}, {9, 15}, {1, 9, 1}, {1, 9, 2}};

// Names must be unique within a suite. The events share centre 1 with the first case, so they are
// named by theme: {1, 9, 2} gives Event2.
inline std::string SceneCaseName(const testing::TestParamInfo<SceneCase>& info)
{
    return info.param.eventTheme ? fmt::format("Event{}", info.param.eventTheme)
                                 : fmt::format("Centre{}", info.param.centre);
}

// The game, in a centre or an event with everything in it built and bought.
class BuiltScene : public GameTest, public testing::WithParamInterface<SceneCase> {
protected:
    // The piles are empty: a line pays only for what the vans bring.
    static Json BuiltUp(const SceneCase& scene)
    {
        Json record = Json::Parse(Files::Read("tests/saves/late.json"));
        Json::Array lines;
        for (int id = 1; id <= scene.lines; ++id)
            lines.push_back(Json::Parse(fmt::format(R"({{"id": {}, "countLevel": 300, "timeLevel": 50}})", id)));
        // Replaces the whole list of the base save, so no line keeps its old piles or levels.
        record.Set("generators", lines);
        record.Set("prestige_index", scene.centre);
        record.Set("conveyor_out_stock", scene.lines);
        record.Set("multiple_income", 3);
        for (const char* level : {"van_cargo_level", "conveyor_level"})
            record.Set(level, scene.eventTheme ? 250 : 400);
        for (const char* extra : {"double_income", "offline_manager", "coffee_unlocked"})
            record.Set(extra, true);
        return record;
    }

    void Open(const SceneCase& scene)
    {
        Json record = BuiltUp(scene);
        if (scene.eventTheme) {
            // An event keeps its own progress, in a record of the same form inside the outer one.
            record.Set("event_userdata", BuiltUp(scene));
            record.Set("current_scene", static_cast<int>(SceneType::EventScene));
            record.Set("event_sceneData",
                       ToJsonValue(EventSceneData{.roundId = 1, .resourceId = scene.eventTheme, .rewards = {}}));
            // The end lies an hour after the test's starting time, so the event is still running
            // at launch.
            record.Set("event_sceneTime", ToJsonValue(EventSceneTime{.endTimeStamp = startUnixSeconds + 3600}));
        }
        // A tall phone sees the most.
        options.screenSize = {180, 420};
        // The screen size is an option of the engine, so it is set before the restart.
        RestartEngine();
        const std::filesystem::path file = folder.Path() / "scene.json";
        Files::Replace(file, record.Dump());
        Launch(file.string());
    }
};

} // namespace qb
