#include "engine/storage/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFile.h"

#include <charconv>

namespace qb::Preferences {
namespace {

class Store {
public:
    Store()
    {
        Engine::Get().On(Phase::Storage).Subscribe(scope, [this] { ReportProblems(); });
    }

    const std::string* Find(std::string_view key) const
    {
        if (const auto change = staged.find(key); change != staged.end())
            return change->second ? &*change->second : nullptr;
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void Change(std::string_view key, std::optional<std::string> value)
    {
        staged[std::string(key)] = std::move(value);
        CommitUnlessGrouped();
    }

    void Group(const std::function<void()>& writes)
    {
        PreferenceFile::Changes before = staged;
        ++openGroups;
        try {
            writes();
        } catch (...) {
            --openGroups;
            staged = std::move(before);
            throw;
        }
        --openGroups;
        CommitUnlessGrouped();
    }

    bool Save()
    {
        const bool saved = file.Flush() && staged.empty();
        ReportProblems();
        return saved;
    }

private:
    void CommitUnlessGrouped()
    {
        if (openGroups > 0)
            return;
        for (const auto& [key, value] : staged) {
            if (value)
                values[key] = *value;
            else
                values.erase(key);
        }
        file.Write(std::exchange(staged, {}));
    }

    void ReportProblems()
    {
        for (const std::string& problem : file.TakeProblems())
            Log::Error("{}", problem);
    }

    Scope scope;
    PreferenceFile file{Files::DataPath("preferences.db")};
    PreferenceFile::Values values = file.Open();
    PreferenceFile::Changes staged;
    int openGroups = 0;
};

} // namespace

bool HasKey(std::string_view key)
{
    return Global<Store>().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = Global<Store>().Find(key);
    return value ? *value : std::string(fallback);
}

int GetInt(std::string_view key, int fallback)
{
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void SetString(std::string_view key, std::string value)
{
    Global<Store>().Change(key, std::move(value));
}

void SetInt(std::string_view key, int value)
{
    SetString(key, std::to_string(value));
}

void DeleteKey(std::string_view key)
{
    Global<Store>().Change(key, std::nullopt);
}

void Together(const std::function<void()>& writes)
{
    Global<Store>().Group(writes);
}

bool Save()
{
    return Global<Store>().Save();
}

} // namespace qb::Preferences
