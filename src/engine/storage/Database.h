#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace qb {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged, bool busy = false)
        : std::runtime_error(message), damaged(damaged), busy(busy)
    {
    }

    // The file's content is at fault, rather than the disk, a lock or the statement.
    bool IsDamage() const { return damaged; }
    // Another connection held the file for longer than a statement waits.
    bool IsBusy() const { return busy; }

private:
    bool damaged;
    bool busy;
};

// One connection to an SQLite file in WAL mode, for one thread at a time. Values reach a statement only through its
// "?" marks. Every failure throws DatabaseError.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    // A row's columns as text; NULL reads as the empty text.
    using Row = std::vector<std::string>;

    // Opens or creates the file, checks it, and runs `schema` (CREATE TABLE IF NOT EXISTS ...). A damaged file is
    // first renamed to "<file>.damaged-<n>", and a new one takes its place. ":memory:" keeps nothing on disk.
    Database(const std::filesystem::path& file, const std::string& schema);

    // Where opening put a damaged file; empty when there was none. The owner should report it.
    const std::filesystem::path& SetAsideAs() const { return setAsideAs; }

    // Runs one statement and answers how many rows it changed.
    int Execute(std::string_view sql, std::initializer_list<Value> values = {});
    std::vector<Row> Query(std::string_view sql, std::initializer_list<Value> values = {});
    // Keeps all that `work` changes or, if it throws, nothing.
    void Transaction(const std::function<void()>& work);
    // A number that changes whenever another connection, in this process or another, has committed a change to the
    // file since it was last asked; this connection's own changes leave it as it is.
    std::int64_t ChangesByOthers();

private:
    void Open(const std::filesystem::path& file, const std::string& schema);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::filesystem::path setAsideAs;
};

} // namespace qb
