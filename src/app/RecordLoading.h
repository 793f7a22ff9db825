#pragma once

#include "core/data/UserData.h"

// The way from the copies of a player's record to the one that is played.
namespace qb {

// The device's copy, or null. One that cannot be read is reported and kept under a backup key, and counts as none.
std::shared_ptr<UserData> ReadLocalCopy(std::string_view playerId);
std::string BackupKey(std::string_view playerId, int number);

// The later of the two copies, unless the server insists on its own. With neither, a new player's record, which
// selects the main set.
std::shared_ptr<UserData> ChooseRecord(std::shared_ptr<UserData> localCopy, std::shared_ptr<UserData> serverCopy);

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
