/*
 * Keeps a table of preferences in step with memory through one writer thread. Write merges changes
 * into a queue under the mutex; the writer takes the queue, adds it to what is still unwritten and
 * commits that in one transaction with the mutex released. Flush waits on the same condition
 * variable until the writer is idle. Emptied map nodes travel back through a spare pool, so that
 * their key and value rooms are used again. Before the writer starts and after it is joined, its
 * own maps belong to the caller's thread.
 */
#include "engine/storage/PreferenceFile.h"

#include "engine/storage/Database.h"

#include <fmt/format.h>

#include <utility>

namespace qb {

PreferenceFile::PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

namespace {

// A closing game waits this long for a file that another program holds.
constexpr std::chrono::seconds closingPatience{10};

} // namespace

PreferenceFile::~PreferenceFile()
{
    Close();
}

PreferenceFile::Values PreferenceFile::Open()
{
    Values values;
    try {
        Connect();
        for (const Database::Row& row : database->Query("SELECT key, value FROM preferences"))
            everything[row[0]] = values[row[0]] = row[1];
        // The thread starts last, because database and everything are its own from here on. If
        // opening or reading throws, it is not started and IsOpen stays false.
        writer = std::jthread([this](std::stop_token stop) { WriteUntilStopped(stop); });
    } catch (const DatabaseError& error) {
        NoteProblem(fmt::format("cannot be opened, so nothing will be stored: {}", error.what()));
    }
    return values;
}

std::optional<PreferenceFile::Values> PreferenceFile::Reopen()
{
    if (IsOpen())
        return std::nullopt;
    {
        // A change still queued would be written by the new writer over the values about to be
        // read.
        const std::lock_guard lock(mutex);
        queued.clear();
        wanted = false;
    }
    // No writer runs here, so these need no lock. A failed attempt may have connected and read
    // some rows before it threw.
    database.reset();
    everything.clear();
    unwritten.clear();
    Values values = Open();
    if (!IsOpen())
        return std::nullopt;
    return values;
}

void PreferenceFile::Connect()
{
    database = std::make_unique<Database>(
        path, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    // At the first opening everything is still empty, so there is nothing to restore. When the
    // writer connects anew, the fresh file gets all known keys, not just the latest changes.
    if (!database->SetAsideAs().empty()) {
        NoteProblem("was damaged and is set aside as " + database->SetAsideAs().filename().string());
        unwritten = everything;
    }
}

void PreferenceFile::Write(Changes changes)
{
    const std::lock_guard lock(mutex);
    // A merge keeps what its target has, so the older changes are merged into the newer. Those that the newer ones
    // overtake lend their room to the next change, as those that the writer has taken do.
    changes.merge(queued);
    KeepSpare(queued);
    queued = std::move(changes);
    wanted = true;
    // The writer and a Flush may both be waiting on this one condition variable, so all are woken.
    changed.notify_all();
}

PreferenceFile::Changes::node_type PreferenceFile::TakeSpareChange(std::string_view key)
{
    const std::lock_guard lock(mutex);
    const auto same = spare.find(key);
    return same == spare.end() ? Changes::node_type() : spare.extract(same);
}

void PreferenceFile::AddSpareChange(std::string_view key, std::size_t room)
{
    // The heap is asked before the lock is taken, so that the writer is not held up by it.
    Changes made;
    made.emplace(std::string(key), std::string()).first->second->reserve(room);
    const std::lock_guard lock(mutex);
    KeepSpare(made);
}

void PreferenceFile::KeepSpare(Changes& changes)
{
    constexpr std::size_t mostForAKey = 2;
    for (auto change = changes.begin(); change != changes.end();) {
        // The next position is taken first, because extracting a node takes it out of this map.
        // Nodes beyond the limit stay in `changes`.
        const auto next = std::next(change);
        if (spare.count(change->first) < mostForAKey)
            spare.insert(changes.extract(change));
        change = next;
    }
}

bool PreferenceFile::Flush(std::chrono::milliseconds patience)
{
    if (!writer.joinable())
        return false;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    std::unique_lock lock(mutex);
    do {
        // After a failure the writer sleeps until wanted is set again, so this asks for another
        // attempt. The loop body runs before the time is checked, so even a patience of zero gets
        // one.
        wanted |= failing;
        changed.notify_all();
        changed.wait(lock, [this] { return !wanted && !writing; });
    } while (failing && busy && std::chrono::steady_clock::now() < giveUp);
    return !failing;
}

bool PreferenceFile::Close()
{
    if (!writer.joinable())
        return unwritten.empty();
    // The flush comes before the stop, as the retries need a running writer. A second call finds
    // the writer joined.
    const bool written = Flush(closingPatience);
    writer.request_stop();
    writer.join();
    return written;
}

std::vector<std::string> PreferenceFile::Unwritten() const
{
    std::vector<std::string> keys;
    // While the writer runs, unwritten is its own and cannot be read here, so the list stays
    // empty.
    if (!writer.joinable())
        for (const auto& change : unwritten)
            keys.push_back(change.first);
    return keys;
}

std::vector<std::string> PreferenceFile::TakeProblems()
{
    const std::lock_guard lock(mutex);
    return std::exchange(problems, {});
}

void PreferenceFile::WriteUntilStopped(std::stop_token stop)
{
    std::unique_lock lock(mutex);
    // On a stop request the wait still returns true if wanted is set, so a last queued change is
    // attempted before the loop ends.
    while (changed.wait(lock, stop, [this] { return wanted; })) {
        Changes taken = std::exchange(queued, {});
        // After a failed commit the old changes are still in unwritten. If a=1 failed and a=2
        // follows, one entry a=2 is left to write.
        for (const auto& [key, value] : taken)
            everything[key] = unwritten[key] = value;
        KeepSpare(taken);
        wanted = false;
        // wanted falls and writing rises under the same lock, so that a Flush cannot find both
        // false while changes are on their way.
        writing = true;
        // The mutex is released for the disk work, so that a frame's Write need not wait.
        // NoteProblem also locks it, which would deadlock if it were still held.
        lock.unlock();
        const auto failure = TryCommit();
        lock.lock();
        failing = failure.has_value();
        busy = failure == Failure::Busy;
        writing = false;
        changed.notify_all();
    }
}

std::optional<PreferenceFile::Failure> PreferenceFile::TryCommit()
{
    try {
        if (!database)
            Connect();
        Commit();
        return std::nullopt;
    } catch (const DatabaseError& error) {
        // Just the first failure of a row is noted, or each retry would report again. This thread
        // alone assigns failing, so it reads it without the lock.
        if (!failing)
            NoteProblem(fmt::format("cannot be written: {}", error.what()));
        // The next connection sets the file aside, and fills a new one from memory.
        if (error.IsDamage())
            database.reset();
        return error.IsBusy() ? Failure::Busy : Failure::Other;
    }
}

void PreferenceFile::Commit()
{
    database->Transaction([this] {
        for (const auto& [key, value] : unwritten) {
            if (value)
                database->Execute("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, *value});
            else
                database->Execute("DELETE FROM preferences WHERE key = ?", {key});
        }
    });
    // Reached when the transaction did not throw; otherwise the changes stay for the next attempt.
    unwritten.clear();
}

// Takes the mutex itself, so the caller must not hold it.
void PreferenceFile::NoteProblem(std::string_view problem)
{
    const std::lock_guard lock(mutex);
    problems.push_back(fmt::format("{} {}", path.string(), problem));
}

} // namespace qb
