/*
 * Answers reads from two maps in memory: staged holds the changes of an open group, and values
 * holds what has been committed. A change goes into staged first, and once no group is open
 * CommitUnlessGrouped copies it into values and hands the staged nodes to the file's writer. The
 * maps have no lock, so one thread must make all calls. Problems the writer met are collected by
 * ReportProblems, which logs them on that thread.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <charconv>

namespace qb {
namespace {

// A value's room, once it must grow, has space for it to grow as much again, as a record does a little at a time in
// play.
constexpr std::size_t grown = 2;

// A value of 40 characters in a room for 30 reserves 80, so it can then double without another
// allocation. A room that is large enough is kept as it is.
void Assign(std::string& room, std::string_view value)
{
    if (room.capacity() < value.size())
        room.reserve(grown * value.size());
    room.assign(value);
}

void MakeRoom(PreferenceFile::Values& values)
{
    for (auto& [key, value] : values)
        value.reserve(grown * value.size());
}

} // namespace

PreferenceStore::PreferenceStore(std::string_view fileName) : file(Files::DataPath(fileName))
{
    values = file.Open();
    MakeRoom(values);
    startedEmpty = values.empty();
    Engine::Get().On(Phase::Storage).Subscribe(scope, [this] { ReportProblems(); });
}

PreferenceStore::~PreferenceStore()
{
    // Close must come first, since Unwritten lists keys only after the writer has been joined. The
    // last flush may add problems, so they are reported after it.
    if (!file.Close())
        for (const std::string& key : file.Unwritten())
            Log::Error("{} could not be stored: {}", file.Path().filename().string(), key);
    ReportProblems();
}

const std::string* PreferenceStore::Find(std::string_view key) const
{
    // A staged change hides the committed value. A staged deletion gives null even though values
    // still has the key.
    if (const auto change = staged.find(key); change != staged.end())
        return change->second ? &*change->second : nullptr;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = Find(key);
    return value ? *value : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const
{
    // A missing key gives an empty text, which from_chars rejects. So do "99999999999", which is
    // out of an int's range, and "12ab", where the parse ends before the text does; all give the
    // fallback.
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void PreferenceStore::Change(std::string_view key, std::optional<std::string_view> value)
{
    // A change that the writer has finished with lends its room, so that a key stored every second costs no trip to
    // the heap.
    auto change = staged.find(key);
    if (change == staged.end()) {
        if (PreferenceFile::Changes::node_type spare = file.TakeSpareChange(key)) {
            // The node still holds its old value, which is replaced or reset below.
            change = staged.insert(std::move(spare)).position;
        } else {
            change = staged.emplace(std::string(key), std::nullopt).first;
            // For a first value of 10 characters the second room gets 20. A deletion has no length
            // to go by, so it asks for none.
            file.AddSpareChange(key, value ? grown * value->size() : 0);
        }
    }
    if (!value) {
        change->second.reset();
    } else {
        // A node whose last use was a deletion has no string to assign to.
        if (!change->second)
            change->second.emplace();
        Assign(*change->second, *value);
    }
    CommitUnlessGrouped();
}

void PreferenceStore::Together(const std::function<void()>& writes)
{
    // A throwing inner group goes back to this copy, so if the outer one catches the exception, it
    // keeps what it staged before. The commit waits until the outermost group ends.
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

std::vector<std::string> PreferenceStore::KeysStartingWith(std::string_view prefix) const
{
    std::vector<std::string> keys;
    // The map is sorted, so keys with one prefix lie side by side. Keys that are only staged
    // follow the committed ones, so the whole list need not be in order.
    for (auto value = values.lower_bound(prefix); value != values.end() && value->first.starts_with(prefix); ++value)
        keys.push_back(value->first);
    for (auto change = staged.lower_bound(prefix); change != staged.end() && change->first.starts_with(prefix);
         ++change)
        if (change->second && !values.contains(change->first))
            keys.push_back(change->first);
    // Drops committed keys that a staged change deletes.
    std::erase_if(keys, [this](const std::string& key) { return !HasKey(key); });
    return keys;
}

bool PreferenceStore::Save()
{
    // Inside a group with staged changes this is false, since the writer has not been given them
    // yet.
    const bool saved = file.Flush() && staged.empty();
    ReportProblems();
    return saved;
}

bool PreferenceStore::Reopen()
{
    if (file.IsOpen())
        return false;
    std::optional<PreferenceFile::Values> read = file.Reopen();
    // Reported before the early return, so that a failed attempt is logged too.
    ReportProblems();
    if (!read)
        return false;
    values = std::move(*read);
    MakeRoom(values);
    staged.clear();
    startedEmpty = values.empty();
    return true;
}

void PreferenceStore::CommitUnlessGrouped()
{
    if (openGroups > 0)
        return;
    for (const auto& [key, value] : staged) {
        if (!value)
            values.erase(key);
        else if (const auto found = values.find(key); found != values.end())
            Assign(found->second, *value);
        else
            Assign(values.emplace(key, std::string()).first->second, *value);
    }
    // The nodes move to the writer, which is why the loop above copied the values out. staged is
    // left empty for the next group.
    file.Write(std::exchange(staged, {}));
}

void PreferenceStore::ReportProblems()
{
    for (const std::string& problem : file.TakeProblems())
        Log::Error("{}", problem);
}

} // namespace qb
