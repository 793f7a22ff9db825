/*
 * Wraps one SQLite connection. Opening connects, checks the content, sets the modes and runs the
 * schema; if that fails through damage, the constructor moves the file away and opens once more.
 * Statements are prepared, bound, stepped and finalized within one call, and Check turns result
 * codes into DatabaseError, whose flags tell damage and locks from other failures.
 */
#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace qb {
namespace {

namespace fs = std::filesystem;

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int lockWaitMilliseconds = 2000;

// The log goes along, since it may hold the newest writes and must not be played into the next file.
fs::path SetAside(const fs::path& file)
{
    try {
        std::string aside;
        // The empty name lets the loop run at least once; if "a.db.damaged-1" exists, the next try
        // is "a.db.damaged-2". The suffixes follow the new name, so SQLite would still match the
        // log to its database.
        for (int number = 1; aside.empty() || fs::exists(aside); ++number)
            aside = fmt::format("{}.damaged-{}", file.string(), number);
        for (const char* suffix : {"-wal", "-shm", ""})
            if (fs::exists(file.string() + suffix))
                fs::rename(file.string() + suffix, aside + suffix);
        return aside;
    } catch (const fs::filesystem_error& error) {
        throw DatabaseError(error.what(), true);
    }
}

// Reading in WAL mode makes files beside the database. Where that is forbidden it is still readable as "immutable".
int Connect(const fs::path& file, sqlite3** connection)
{
    const auto exists = [](const std::string& path) { return access(path.c_str(), F_OK) == 0; };
    // A file that does not exist yet, ":memory:" included, is opened the ordinary way. The added
    // "." turns the empty parent of a bare file name into the current directory.
    if (!exists(file) || exists(file.string() + "-wal") || access((file.parent_path() / ".").c_str(), W_OK) == 0)
        return sqlite3_open(file.c_str(), connection);
    std::string uri = "file:";
    // Each byte is escaped, so a "?", "#" or "%" in the path is not read as URI syntax: "/a"
    // becomes "%2F%61".
    for (const unsigned char byte : file.string())
        uri += fmt::format("%{:02X}", byte);
    return sqlite3_open_v2((uri + "?immutable=1").c_str(), connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    // SQLITE_STATIC makes no copy, so the text must outlive the statement; Query finalizes it
    // before the caller's values go. An empty view may have a null pointer, which would bind NULL
    // instead of empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row(sqlite3_column_count(statement));
    // The byte count is asked for after the text, since it then measures the text form, and it
    // keeps any zero bytes inside.
    for (int column = 0; column < std::ssize(row); ++column)
        if (const auto* text = sqlite3_column_text(statement, column))
            row[column].assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
    return row;
}

} // namespace

Database::Database(const fs::path& file, const std::string& schema) : connection(nullptr, sqlite3_close)
{
    std::error_code reportedByOpening;
    fs::create_directories(file.parent_path(), reportedByOpening);
    try {
        Open(file, schema);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage())
            throw;
        // Closing would otherwise write the log into the damaged file and delete it. The
        // connection must be closed before the files are renamed. A failure of the second Open
        // goes to the caller.
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        connection.reset();
        setAsideAs = SetAside(file);
        Open(file, schema);
    }
}

void Database::Open(const fs::path& file, const std::string& schema)
{
    sqlite3* opened = nullptr;
    const int result = Connect(file, &opened);
    // Stored before the check, because SQLite usually hands out a connection even when opening
    // fails: Check takes its message from there, and it still has to be closed.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, lockWaitMilliseconds);
    // A sound file answers with the single row "ok". One that is no database at all makes the
    // query itself throw, also as damage.
    if (Query("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}})
        throw DatabaseError("the database is damaged", true);
    // A commit then waits for no disk. It outlasts a kill; a power cut may take the last ones, each as a whole.
    Execute("PRAGMA synchronous = NORMAL");
    // A read-only connection cannot change the journal mode.
    if (!sqlite3_db_readonly(opened, "main"))
        Execute("PRAGMA journal_mode = WAL");
    Check(sqlite3_exec(opened, schema.c_str(), nullptr, nullptr, nullptr));
}

void Database::Check(int result) const
{
    // SQLITE_ROW counts as a failure here, so callers deal with rows first. The mask reduces an
    // extended code to its primary one: 517 & 0xff is 5, SQLITE_BUSY.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(connection.get()), result == SQLITE_CORRUPT || result == SQLITE_NOTADB,
                            (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED);
}

int Database::Execute(std::string_view sql, std::initializer_list<Value> values)
{
    Query(sql, values);
    // SQLite counts only INSERT, UPDATE and DELETE, so the number means something only after one
    // of those.
    return sqlite3_changes(connection.get());
}

std::vector<Database::Row> Database::Query(std::string_view sql, std::initializer_list<Value> values)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    // Finalizes the statement even when binding or stepping throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    int index = 0;
    // SQLite numbers the marks from 1, hence the increment before use.
    for (const Value& value : values)
        Check(Bind(prepared, ++index, value));

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

std::int64_t Database::ChangesByOthers()
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), "PRAGMA data_version", -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    const int result = sqlite3_step(prepared);
    // Check accepts SQLITE_DONE, so an answer without a row is turned into an error before the
    // column is read.
    if (result != SQLITE_ROW)
        Check(result == SQLITE_DONE ? SQLITE_ERROR : result);
    return sqlite3_column_int64(prepared, 0);
}

void Database::Transaction(const std::function<void()>& work)
{
    // Takes the write lock at once, so a busy file fails before `work` has run. It stands outside
    // the try because there is nothing to roll back yet. Transactions do not nest: an inner BEGIN
    // fails.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so this one's result says nothing.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace qb
