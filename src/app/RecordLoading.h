#pragma once

#include "core/data/UserData.h"
#include "engine/json/Json.h"

#include <vector>

// The way from the copies of a player's record to the one that is played.
namespace qb {

// The device's copy, or null. One that cannot be read is reported and kept under a backup key, and counts as none.
std::shared_ptr<UserData> ReadLocalCopy(std::string_view playerId);
// The keys under which copies that could not be played are kept: the device's, and the server's.
std::string BackupKey(std::string_view playerId, int number);
std::string ServerBackupKey(std::string_view playerId, int number);

// The server's answer to the request for its copy, as text, and the record when that text is one.
struct ServerCopy {
    std::string text;
    std::shared_ptr<UserData> record;
};
ServerCopy ReadServerCopy(const Json& reply);

// One copy that may be played, and the text it came as.
struct RecordCopy {
    enum class Source { Device, Server, New };
    std::shared_ptr<UserData> record;
    Source source = Source::New;
    std::string text;
};

// The copies to try, best first: the later of the two, unless the server insists on its own, then the other. A new
// player's record, which selects the main set, only when the server has none and the device has none either; never
// when the server's copy could not be read.
std::vector<RecordCopy> ChooseRecords(std::shared_ptr<UserData> localCopy, const ServerCopy& serverCopy);
// The first of them.
std::shared_ptr<UserData> ChooseRecord(std::shared_ptr<UserData> localCopy, std::shared_ptr<UserData> serverCopy);
// Keeps a copy that could not be played on the device, once, so that a later copy taken in its place loses nothing.
void KeepAside(std::string_view playerId, const RecordCopy& copy);

// An event that is over, or not all there, gives way to the main scene.
void LeaveUnplayableEvent(UserData& record);
// Makes the record's scene and its config set current.
void SelectSceneOf(UserData& record);

// A record from the initial data of the config set in use, registered now.
std::shared_ptr<UserData> NewRecord();
// Gives the record a new event record; the second only when it lacks one, or lacks a round.
void InitEventUserData(UserData& record);
void ResetEventUserData(UserData& record);

} // namespace qb
