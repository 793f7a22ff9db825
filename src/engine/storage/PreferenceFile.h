#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qb {

class Database;

// The disk side of Preferences. It reads the whole table once, and from then on writes on a thread of its own, so
// that no frame waits for the disk. Changes that could not be written are tried again along with the next ones.
class PreferenceFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    explicit PreferenceFile(std::filesystem::path path);
    ~PreferenceFile();

    // Reads the table and starts the writer. A file that could not be read is never written, since what the game
    // makes up in its absence must not replace what it holds.
    Values Open();
    bool IsOpen() const { return writer.joinable(); }
    // Once a file that could not be read can be, its values replace all that was changed in the meantime.
    std::optional<Values> Reopen();
    // The changes of one call always share a transaction.
    void Write(Changes changes);
    // A change of the key that the writer has taken up, for the next Write to fill anew, so that its value's room fits.
    // Empty when there is none. A key never takes another's: that one would then find its own rooms short.
    Changes::node_type TakeSpareChange(std::string_view key);
    // Makes a spare change for the key with room for a value so long, so that the key's second room, for a frame to
    // fill while the writer still has the first, is there before it is needed rather than when the writer is slow.
    void AddSpareChange(std::string_view key, std::size_t room);
    // Waits for the writer, and answers whether all changes are in the file. While another program holds the file, it
    // tries again for up to `patience`.
    bool Flush(std::chrono::milliseconds patience = {});
    // The last flush, with the patience of a closing game. Then no more is written.
    bool Close();
    // The keys whose changes are not in the file, once it is closed.
    std::vector<std::string> Unwritten() const;
    const std::filesystem::path& Path() const { return path; }
    // What went wrong since the last call, for the main thread to report.
    std::vector<std::string> TakeProblems();

private:
    void Connect();
    void WriteUntilStopped(std::stop_token stop);
    enum class Failure { Busy, Other };
    std::optional<Failure> TryCommit();
    void Commit();
    void NoteProblem(std::string_view problem);

    const std::filesystem::path path;

    // The writer's own.
    std::unique_ptr<Database> database;
    Changes everything;
    Changes unwritten;

    std::mutex mutex;
    std::condition_variable_any changed;
    Changes queued;
    // Two for each key at most: one that a frame fills while the other waits for the writer.
    std::multimap<std::string, std::optional<std::string>, std::less<>> spare;
    void KeepSpare(Changes& changes);
    bool wanted = false;
    bool writing = false;
    bool failing = false;
    bool busy = false;
    std::vector<std::string> problems;

    std::jthread writer;
};

} // namespace qb
