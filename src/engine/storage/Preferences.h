#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The device's key-value store, "preferences.db" in the data folder. Reading and writing cost no disk access: a
// write counts at once and reaches the file a moment later, whole or not at all. Trouble with the file is reported
// as an error, and the values then last as long as the process.
namespace qb::Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
std::vector<std::string> KeysStartingWith(std::string_view prefix);

// Stores all that `writes` sets in one transaction or, if it throws, none of it.
void Together(const std::function<void()>& writes);

// Waits until the writes so far are in the file, and answers whether they are. For the moments that must not be
// lost, such as a purchase. Call it after Together(), not inside. Closing the engine does it too.
bool Save();

// When the file could not be read at the start, as on a full disk, tries again; once it is read, its values replace
// what was changed in the meantime. Answers whether it was read now.
bool Reopen();

} // namespace qb::Preferences
