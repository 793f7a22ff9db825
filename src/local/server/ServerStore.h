#pragma once

#include "core/data/EMailResult.h"
#include "engine/json/Json.h"
#include "engine/storage/Database.h"

#include <optional>
#include <string>
#include <vector>

namespace qb::local {

// What the game server remembers: each player's session, record, mail and pending push notices, and the device that
// the account service gives the player's keys to. Every operation
// names its player, so none can reach another's data. Several processes may have the same file open.
class ServerStore {
public:
    struct Session {
        std::string player;
        int64_t lowestIq = 0; // batches counted below this have been seen or overtaken
    };
    struct Notice {
        int channel = 0;
        std::string title;
        std::string content;
        int64_t dueAt = 0; // Unix seconds
        bool operator==(const Notice&) const = default;
    };

    static constexpr std::string_view fileName = "server.db";
    static constexpr int firstIq = 1;

    explicit ServerStore(const std::filesystem::path& file);

    // Where a damaged file was put when this one was opened; empty when there was none.
    const std::filesystem::path& SetAsideAs() const { return database.SetAsideAs(); }
    void Transaction(const std::function<void()>& work);

    // Whether the device with this credential may have the player's keys. The first device to ask for a player is
    // registered as theirs, and from then on only it may. Only a digest of the credential is kept.
    bool ClaimDevice(std::string_view player, std::string_view credential);

    // Answers a new session, which ends the player's earlier one.
    std::string OpenSession(std::string_view player);
    std::optional<Session> FindSession(std::string_view session);
    void SetLowestIq(std::string_view player, int64_t iq);

    // The record with the server's own fields laid over it, or {"reg": false}.
    Json DownloadRecord(std::string_view player);
    // Sets each member in the record; a key with dots names a nested field.
    void UpdateRecord(std::string_view player, const Json::Object& members);

    std::vector<EMailResult> Mails(std::string_view player);
    // These three answer whether the player has that mail.
    bool MarkMailRead(std::string_view player, std::string_view mailId);
    bool MarkMailClaimed(std::string_view player, std::string_view mailId);
    bool RemoveMail(std::string_view player, std::string_view mailId);

    std::vector<Notice> Notices(std::string_view player);
    // A channel holds one notice, the latest.
    void SetNotice(std::string_view player, const Notice& notice);
    void ClearNotices(std::string_view player);

    // The operator's commands. They throw std::invalid_argument for a player who has never logged in.

    // Answers the id that the mail was given.
    std::string SendMail(std::string_view player, EMailResult mail);
    void SetBanned(std::string_view player, bool banned);
    // Stops the player's game for as long as it has this version; the empty text stops none.
    void ForceUpdate(std::string_view player, std::string_view version);
    void ExpireSession(std::string_view player);

private:
    // The last record written, as it was written. It stands for the file's copy only as long as no other connection
    // has changed the file since, and until a transaction that wrote it is rolled back.
    struct WrittenRecord {
        std::string player;
        Json record;
        int64_t changesByOthers = 0;
    };

    void RequirePlayer(std::string_view player);

    Database database;
    std::optional<WrittenRecord> written;
    std::string recordText; // the room of the last record's text
};

} // namespace qb::local
