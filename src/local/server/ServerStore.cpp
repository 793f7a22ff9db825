/*
 * Keeps everything the game server remembers in the tables of one SQL file, and answers JSON
 * records, mails and notices built from their rows. OpenSession makes the player's row that the
 * other player updates rely on; the operator's commands refuse to run without it. DownloadRecord
 * and UpdateRecord carry the record between file and device, and with SetBanned and ForceUpdate
 * they share the ruling mark, which decides whose copy wins. UpdateRecord also keeps the record it
 * last wrote in memory, so whatever undoes a write has to drop that copy too.
 */
#include "local/server/ServerStore.h"

#include "core/foundation/Crypto.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/JsonWriter.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <span>

namespace qb::local {
namespace {

// The statements name tables that may already exist, so a changed column here does not reach an
// older file. Session digests are unique, yet many players may have NULL there at once, which is
// how expired sessions are kept.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS players(
        id TEXT PRIMARY KEY, session_digest TEXT UNIQUE, lowest_iq INTEGER NOT NULL DEFAULT 0, record TEXT,
        banned INTEGER NOT NULL DEFAULT 0, force_update_version TEXT, ruling INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS mails(
        player TEXT NOT NULL, id TEXT NOT NULL, mail TEXT NOT NULL, read INTEGER NOT NULL DEFAULT 0,
        claimed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(player, id));
    CREATE TABLE IF NOT EXISTS notices(
        player TEXT NOT NULL, channel INTEGER NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL,
        due_at INTEGER NOT NULL, PRIMARY KEY(player, channel));
    CREATE TABLE IF NOT EXISTS devices(player TEXT PRIMARY KEY, credential_digest TEXT NOT NULL);
)";

// A device prefers its own copy of the record when that is newer, and would never learn of a ban or a forced update.
// So after such a ruling the server's copy is marked to win, until a device has fetched it and sent it back.
namespace Ruling {
// SetBanned and ForceUpdate write made, DownloadRecord turns only made into fetched, and
// UpdateRecord turns only fetched into none. A ruling made between a fetch and the upload puts the
// mark back to made, so that upload does not clear it.
constexpr int64_t none = 0;
constexpr int64_t made = 1;
constexpr int64_t fetched = 2;
} // namespace Ruling

std::string NewToken()
{
    // Sixteen bytes become 32 hex digits; the two-digit format applies to each byte, so 10 gives
    // 0a and the length never varies.
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system has no randomness for a token");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Sha256(std::string_view text)
{
    // The buffer has room for the longest digest there is. Only the first `length` bytes, 32 for
    // SHA-256, are printed, or unused zeros would follow them.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("A credential could not be digested");
    return fmt::format("{:02x}", fmt::join(std::span(digest.data(), length), ""));
}

// A field whose parent is absent is passed over: a lone amount of gold must not make half an event record.
void SetDotted(Json& record, std::string_view key, const Json& value)
{
    // Splits at the first dot and goes down one level a call: "a.b.c" finds "a" and sets "b.c" in
    // that. A parent that is not an object is passed over as well.
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos)
        record.Set(key, value);
    else if (Json* parent = record.Find(key.substr(0, dot)); parent && parent->IsObject())
        SetDotted(*parent, key.substr(dot + 1), value);
}

} // namespace

ServerStore::ServerStore(const std::filesystem::path& file) : database(file, schema) {}

void ServerStore::Transaction(const std::function<void()>& work)
{
    try {
        database.Transaction(work);
    } catch (...) {
        // The rollback takes the record out of the file but not out of this copy. Left in place,
        // it would bring the undone fields back with the next upload, and the count of changes by
        // others does not show it.
        written.reset();
        throw;
    }
}

std::string ServerStore::OpenSession(std::string_view player)
{
    // Only a digest is kept, so that a copy of the file lets nobody act as a player.
    const std::string session = NewToken();
    // The numbered parameters serve both the insert and the update. A returning player keeps
    // record, ban and mails; only the digest is replaced and the counting of batches starts again
    // at firstIq.
    database.Execute("INSERT INTO players(id, session_digest, lowest_iq) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(id) DO UPDATE SET session_digest = ?2, lowest_iq = ?3",
                     {player, Crypto::GetMd5Hash(session), firstIq});
    return session;
}

bool ServerStore::ClaimDevice(std::string_view player, std::string_view credential)
{
    const std::string digest = Sha256(credential);
    // Inserting first and reading afterwards settles a race: of two devices asking at once, one
    // row stays, and both compare themselves with it.
    database.Execute("INSERT INTO devices(player, credential_digest) VALUES(?, ?) ON CONFLICT(player) DO NOTHING",
                     {player, digest});
    const auto rows = database.Query("SELECT credential_digest FROM devices WHERE player = ?", {player});
    // The comparison takes the same time wherever the digests differ, but it reads as many bytes
    // as it is told, so the lengths must be compared first.
    return !rows.empty() && rows[0][0].size() == digest.size() &&
           CRYPTO_memcmp(rows[0][0].data(), digest.data(), digest.size()) == 0;
}

std::optional<ServerStore::Session> ServerStore::FindSession(std::string_view session)
{
    // An expired session is stored as NULL, which equals nothing, so no text can find it.
    const auto rows =
        database.Query("SELECT id, lowest_iq FROM players WHERE session_digest = ?", {Crypto::GetMd5Hash(session)});
    if (rows.empty())
        return std::nullopt;
    return Session{rows[0][0], std::stoll(rows[0][1])};
}

void ServerStore::SetLowestIq(std::string_view player, int64_t iq)
{
    database.Execute("UPDATE players SET lowest_iq = ? WHERE id = ?", {iq, player});
}

Json ServerStore::DownloadRecord(std::string_view player)
{
    // A player without a row and one who has not yet uploaded a record get the same answer.
    const auto rows = database.Query(
        "SELECT record, banned, force_update_version, ruling FROM players WHERE id = ? AND record IS NOT NULL",
        {player});
    if (rows.empty())
        return Json::Object{{"reg", false}};

    Json record = Json::Parse(rows[0][0]);
    const bool banned = rows[0][1] != "0";
    const std::string& version = rows[0][2];
    record.Set("ban_user", banned);
    record.Set("forceUpdateVersion", version.empty() ? Json() : Json(version));
    // True for as long as a ban stands, and otherwise until the ruling has gone round. After a ban
    // is lifted, banned is 0 and the mark is made, so this is still true and the device learns of
    // the release.
    record.Set("__RESOLVED", banned || std::stoll(rows[0][3]) != Ruling::none);
    // The mark was read above, so this answer still carries it. Should the answer be lost, the
    // next download finds fetched and says the same again.
    database.Execute("UPDATE players SET ruling = ? WHERE id = ? AND ruling = ?",
                     {Ruling::fetched, player, Ruling::made});
    return record;
}

void ServerStore::UpdateRecord(std::string_view player, const Json::Object& members)
{
    // Reading the whole record back for each upload of a few fields would cost far more than the upload. The copy
    // written last serves instead while nobody else has touched the file.
    const int64_t changesByOthers = database.ChangesByOthers();
    if (!written || written->player != player || written->changesByOthers != changesByOthers) {
        written.reset();
        const auto rows = database.Query("SELECT record FROM players WHERE id = ? AND record IS NOT NULL", {player});
        written.emplace(std::string(player), rows.empty() ? Json(Json::Object{}) : Json::Parse(rows[0][0]));
    }
    try {
        bool whole = false;
        for (const auto& [key, value] : members) {
            SetDotted(written->record, key, value);
            whole = whole || key == "reg";
        }
        // The writer borrows the room of the last text and hands it back, so a record of similar
        // size needs no new allocation.
        JsonWriter writer(std::move(recordText));
        writer.Value(written->record);
        recordText = writer.Take();
        // No row changed means there is no such player, and the copy would stand for nothing in
        // the file.
        if (database.Execute("UPDATE players SET record = ? WHERE id = ?", {recordText, player}) == 0)
            written.reset();
        // Only an upload with the key "reg" counts as the device sending its record back; a few
        // single fields leave the mark as it is.
        if (whole)
            database.Execute("UPDATE players SET ruling = ? WHERE id = ? AND ruling = ?",
                             {Ruling::none, player, Ruling::fetched});
    } catch (...) {
        // Some members may already be set in the copy although the file never received them.
        written.reset();
        throw;
    }
    if (written)
        written->changesByOthers = changesByOthers;
}

std::vector<EMailResult> ServerStore::Mails(std::string_view player)
{
    std::vector<EMailResult> mails;
    for (const Database::Row& row :
         database.Query("SELECT mail, read, claimed FROM mails WHERE player = ? ORDER BY rowid DESC", {player})) {
        // The stored JSON stays as it was when sent. The two columns hold the current state and
        // are laid over it.
        EMailResult& mail = mails.emplace_back(FromJson<EMailResult>(row[0]));
        mail.read = std::stoi(row[1]);
        mail.claimReward = std::stoi(row[2]);
    }
    return mails;
}

bool ServerStore::MarkMailRead(std::string_view player, std::string_view mailId)
{
    // The count is of rows matched, so a mail that was already read answers true again.
    return database.Execute("UPDATE mails SET read = 1 WHERE player = ? AND id = ?", {player, mailId}) > 0;
}

bool ServerStore::MarkMailClaimed(std::string_view player, std::string_view mailId)
{
    return database.Execute("UPDATE mails SET read = 1, claimed = 1 WHERE player = ? AND id = ?", {player, mailId}) > 0;
}

bool ServerStore::RemoveMail(std::string_view player, std::string_view mailId)
{
    return database.Execute("DELETE FROM mails WHERE player = ? AND id = ?", {player, mailId}) > 0;
}

std::vector<ServerStore::Notice> ServerStore::Notices(std::string_view player)
{
    std::vector<Notice> notices;
    for (const Database::Row& row : database.Query(
             "SELECT channel, title, content, due_at FROM notices WHERE player = ? ORDER BY channel", {player}))
        notices.push_back({std::stoi(row[0]), row[1], row[2], std::stoll(row[3])});
    return notices;
}

void ServerStore::SetNotice(std::string_view player, const Notice& notice)
{
    // The key of player and channel makes this a replacement. The values have no column names and
    // must follow the order in the schema.
    database.Execute("INSERT OR REPLACE INTO notices VALUES(?, ?, ?, ?, ?)",
                     {player, notice.channel, notice.title, notice.content, notice.dueAt});
}

void ServerStore::ClearNotices(std::string_view player)
{
    database.Execute("DELETE FROM notices WHERE player = ?", {player});
}

std::string ServerStore::SendMail(std::string_view player, EMailResult mail)
{
    // The mails table does not refer to players, so without this check a mistyped name would
    // quietly collect mail.
    RequirePlayer(player);
    // Records remember the ids of finished mails for good, so an id must not come round again, even in a new file.
    mail.mailId = NewToken();
    // The id is set before the mail is turned into JSON, so column and text agree.
    database.Execute("INSERT INTO mails(player, id, mail) VALUES(?, ?, ?)", {player, mail.mailId, ToJson(mail)});
    return mail.mailId;
}

void ServerStore::SetBanned(std::string_view player, bool banned)
{
    RequirePlayer(player);
    // Ban and mark change in one statement, so no other process sees the one without the other.
    database.Execute("UPDATE players SET banned = ?, ruling = ? WHERE id = ?", {int64_t{banned}, Ruling::made, player});
}

void ServerStore::ForceUpdate(std::string_view player, std::string_view version)
{
    RequirePlayer(player);
    database.Execute("UPDATE players SET force_update_version = ?, ruling = ? WHERE id = ?",
                     {version, Ruling::made, player});
}

void ServerStore::ExpireSession(std::string_view player)
{
    RequirePlayer(player);
    database.Execute("UPDATE players SET session_digest = NULL WHERE id = ?", {player});
}

void ServerStore::RequirePlayer(std::string_view player)
{
    // Only OpenSession inserts into this table, so a row means a login.
    if (database.Query("SELECT 1 FROM players WHERE id = ?", {player}).empty())
        throw std::invalid_argument(fmt::format("No player \"{}\" has logged in here", player));
}

} // namespace qb::local
