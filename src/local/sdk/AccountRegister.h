#pragma once

#include "services/sdk/VLTypes.h"

#include <string>
#include <string_view>
#include <vector>

// What the publisher's account service would know, kept in the preferences: which player each named profile belongs
// to, and whose account is to be removed when. A profile stands in for a social account, so the same name under two
// account types is two profiles.
namespace qb::local::AccountRegister {

constexpr int removalWaitDays = 7;

// The player id of the device's guest. A new one is made when there is none.
std::string GuestId();

// The name as it is filed: without the spaces around it, and with its Latin letters in lower case.
std::string ProfileName(std::string_view typed);
// In the order in which they were made.
std::vector<std::string> ProfileNames(VLAccountType type);
// Empty for a name that is not in use.
std::string OwnerOf(VLAccountType type, std::string_view name);
bool HasProfile(std::string_view playerId);
bool HasProfile(std::string_view playerId, VLAccountType type);
// A guest who gets a profile is reached through it from then on, and the next guest is a new player.
void AddProfile(VLAccountType type, std::string_view name, std::string_view playerId);

// A removal is pending for the waiting time, and final after it.
VLAccountRemoveGeneralStatus RemovalOf(std::string_view playerId);
void BeginRemoval(std::string_view playerId);
void RevokeRemoval(std::string_view playerId);
// Leaves no way to log in as the player: their profiles' names are free again, and they are no longer the guest.
void Forget(std::string_view playerId);

} // namespace qb::local::AccountRegister
