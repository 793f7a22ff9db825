#pragma once

#include "engine/core/Lifetime.h"
#include "engine/storage/PreferenceFile.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// One key-value file of the data folder, read whole at first use and written behind the frames. Preferences is the
// game's; a platform's service may keep one of its own, so that damage to one file costs nothing of the other.
class PreferenceStore {
public:
    explicit PreferenceStore(std::string_view fileName);
    // Waits for the writer, and logs what it could not store.
    ~PreferenceStore();

    // Whether the file held no value when it was read: new, emptied, or set aside as damaged.
    bool StartedEmpty() const { return startedEmpty; }

    // As in Preferences.
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string_view value) { Change(key, value); }
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
    void DeleteKey(std::string_view key) { Change(key, std::nullopt); }
    void Together(const std::function<void()>& writes);
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    bool Save();
    // Reads a file that could not be read at first, as when space has been freed; see PreferenceFile::Reopen. Answers
    // whether it has been read now.
    bool Reopen();

private:
    const std::string* Find(std::string_view key) const;
    void Change(std::string_view key, std::optional<std::string_view> value);
    void CommitUnlessGrouped();
    void ReportProblems();

    Scope scope;
    PreferenceFile file;
    PreferenceFile::Values values;
    PreferenceFile::Changes staged;
    int openGroups = 0;
    bool startedEmpty = false;
};

} // namespace qb
