/*
 * Keeps the profiles and removals as one JSON text under a single storage key, and the guest's id
 * under another. Queries parse that text afresh at each call, while changes go through Change,
 * which reads, edits and writes the whole of it before saving. Profiles and removals are tied
 * together only by the player id, and a removal's status is worked out from its due time and the
 * clock, not stored.
 */
#include "local/sdk/AccountRegister.h"

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/json/JsonMapper.h"
#include "local/sdk/SdkStorage.h"
#include "local/sdk/StoredId.h"

#include <algorithm>

namespace qb::local {
namespace {

constexpr std::string_view guestKey = "vl__guest_id";
constexpr std::string_view registerKey = "vl__accounts";

struct Profile {
    VLAccountType type{};
    std::string name;
    std::string owner;
    JSON_FIELDS(type, name, owner)
};

struct Removal {
    std::string player;
    std::int64_t dueTicks = 0;
    JSON_FIELDS(player, dueTicks)
};

struct Accounts {
    std::vector<Profile> profiles;
    std::vector<Removal> removals;
    JSON_FIELDS(profiles, removals)
};

Accounts Read()
{
    // The default is an empty object, so that the first run also has valid JSON to parse.
    return FromJsonValue<Accounts>(Json::Parse(SdkStorage().GetString(registerKey, "{}")));
}

// A change is whole, and on the disk, before the game hears of it: half of one could leave a player with no way in.
void Change(const std::function<void(Accounts&)>& change)
{
    SdkStorage().Together([&] {
        Accounts accounts = Read();
        change(accounts);
        SdkStorage().SetString(registerKey, ToJson(accounts));
    });
    SdkStorage().Save();
}

void ReleaseGuest(std::string_view playerId)
{
    // Only the present guest gives up the key. For any other player the guest stays as it is.
    if (SdkStorage().GetString(guestKey) == playerId)
        SdkStorage().DeleteKey(guestKey);
}

} // namespace

std::string AccountRegister::GuestId()
{
    return StoredId(guestKey);
}

std::string AccountRegister::ProfileName(std::string_view typed)
{
    std::string name(typed);
    // For a name of spaces alone the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased. "  Ann " becomes "  Ann" here, and "Ann" after the next line.
    name.erase(name.find_last_not_of(' ') + 1);
    name.erase(0, name.find_first_not_of(' '));
    for (char& letter : name)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return name;
}

std::vector<std::string> AccountRegister::ProfileNames(VLAccountType type)
{
    std::vector<std::string> names;
    for (const Profile& profile : Read().profiles)
        if (profile.type == type)
            names.push_back(profile.name);
    return names;
}

std::string AccountRegister::OwnerOf(VLAccountType type, std::string_view name)
{
    // The comparison is exact, so the name must already be in the form that ProfileName gives:
    // "Ann" does not find a profile filed as "ann".
    for (const Profile& profile : Read().profiles)
        if (profile.type == type && profile.name == name)
            return profile.owner;
    return {};
}

bool AccountRegister::HasProfile(std::string_view playerId)
{
    return std::ranges::count(Read().profiles, playerId, &Profile::owner) > 0;
}

bool AccountRegister::HasProfile(std::string_view playerId, VLAccountType type)
{
    return std::ranges::any_of(Read().profiles,
                               [&](const Profile& p) { return p.owner == playerId && p.type == type; });
}

void AccountRegister::AddProfile(VLAccountType type, std::string_view name, std::string_view playerId)
{
    Change([&](Accounts& accounts) {
        // The name must be free under this type, which LocalAccount::SignIn checks first: OwnerOf
        // returns the first match, so a second owner would never be found.
        accounts.profiles.push_back({type, std::string(name), std::string(playerId)});
        ReleaseGuest(playerId);
    });
}

VLAccountRemoveGeneralStatus AccountRegister::RemovalOf(std::string_view playerId)
{
    using enum VLAccountRemoveGeneralStatus;
    // The due tick itself already counts as removed. A player without an entry is normal.
    for (const Removal& removal : Read().removals)
        if (removal.player == playerId)
            return Time::UtcTicks() < removal.dueTicks ? VLAccountRemoving : VLAccountRemoved;
    return VLAccountNormal;
}

void AccountRegister::BeginRemoval(std::string_view playerId)
{
    // The due time is absolute, so the seven days also run while the game is closed.
    const std::int64_t due = Time::UtcTicks() + TimeSpan::FromDays(removalWaitDays).Ticks();
    Change([&](Accounts& accounts) { accounts.removals.push_back({std::string(playerId), due}); });
}

void AccountRegister::RevokeRemoval(std::string_view playerId)
{
    Change([&](Accounts& accounts) {
        std::erase_if(accounts.removals, [&](const Removal& removal) { return removal.player == playerId; });
    });
}

void AccountRegister::Forget(std::string_view playerId)
{
    Change([&](Accounts& accounts) {
        // The profiles go but the removal entry stays, since RemovalOf needs it to go on answering
        // that the player is removed.
        std::erase_if(accounts.profiles, [&](const Profile& profile) { return profile.owner == playerId; });
        // So that it stays removed when the clock is set back.
        for (Removal& removal : accounts.removals)
            if (removal.player == playerId)
                removal.dueTicks = 0;
        ReleaseGuest(playerId);
    });
}

} // namespace qb::local
