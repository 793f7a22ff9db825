/*
 * Forwards each call to one shared GameStore, which Global supplies, and keeps no state of its
 * own. The rules for groups, deletions and fallbacks are those of PreferenceStore.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace qb::Preferences {
namespace {

// Global is called with a type and no arguments, so the file name has to come from a default
// constructor, which PreferenceStore lacks.
struct GameStore : PreferenceStore {
    GameStore() : PreferenceStore("preferences.db") {}
};

} // namespace

bool HasKey(std::string_view key)
{
    return Global<GameStore>().HasKey(key);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Global<GameStore>().GetString(key, fallback);
}

int GetInt(std::string_view key, int fallback)
{
    return Global<GameStore>().GetInt(key, fallback);
}

void SetString(std::string_view key, std::string_view value)
{
    Global<GameStore>().SetString(key, value);
}

void SetInt(std::string_view key, int value)
{
    Global<GameStore>().SetInt(key, value);
}

void DeleteKey(std::string_view key)
{
    Global<GameStore>().DeleteKey(key);
}

std::vector<std::string> KeysStartingWith(std::string_view prefix)
{
    return Global<GameStore>().KeysStartingWith(prefix);
}

void Together(const std::function<void()>& writes)
{
    Global<GameStore>().Together(writes);
}

bool Save()
{
    // False inside a Together that has already set something, as that is still staged.
    return Global<GameStore>().Save();
}

bool Reopen()
{
    return Global<GameStore>().Reopen();
}

} // namespace qb::Preferences
