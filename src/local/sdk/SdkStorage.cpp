#include "local/sdk/SdkStorage.h"

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace qb::local {
namespace {

constexpr std::array<std::string_view, 6> identityKeys = {"vl__device_id",      "vl__guest_id", "vl__logged_in_id",
                                                          "vl__logged_in_type", "vl__accounts", "vl__order_count"};
// Followed by the player's id: the credentials, and the store's open orders.
constexpr std::array<std::string_view, 2> playerPrefixes = {"vl__credential_", "vl__orders_"};

struct SdkFile : PreferenceStore {
    SdkFile() : PreferenceStore("sdk.db") { TakeOverFromPreferences(); }

    // Also after a kill that cut the move short, when both files have them: what this file has is the newer.
    void TakeOverFromPreferences()
    {
        std::vector<std::string> keys(identityKeys.begin(), identityKeys.end());
        for (const std::string_view prefix : playerPrefixes)
            std::ranges::copy(Preferences::KeysStartingWith(prefix), std::back_inserter(keys));
        std::erase_if(keys, [](const std::string& key) { return !Preferences::HasKey(key); });
        if (keys.empty())
            return;
        Together([&] {
            for (const std::string& key : keys)
                if (!HasKey(key))
                    SetString(key, Preferences::GetString(key));
        });
        // Only once they are on the disk here may they leave the preferences.
        if (Save())
            Preferences::Together([&] {
                for (const std::string& key : keys)
                    Preferences::DeleteKey(key);
            });
    }
};

} // namespace

PreferenceStore& SdkStorage()
{
    return Global<SdkFile>();
}

void ReopenSdkStorage()
{
    if (SdkFile* file = FindGlobal<SdkFile>(); file && file->Reopen())
        file->TakeOverFromPreferences();
}

} // namespace qb::local
