#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The game's own tables, for a test that needs them without the start-up chain:
//
//     FactoryTables().Load();
//     FactoryTables().Replace("task.json", R"({"1": {"id": 1}})").Load();
struct FactoryTables {
    FactoryTables();

    // Takes the file's name in the cache, so "event_prestige.json" for the event set's.
    FactoryTables& Replace(std::string_view name, std::string text);
    // Leaves the tables and texts as they are after loading, with the main set selected.
    void Load() const;

    std::vector<std::string> mainTexts;
    std::vector<std::string> eventTexts;
};

} // namespace qb
