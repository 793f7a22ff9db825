#include "local/sdk/SdkStorage.h"

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace qb::local {
namespace {

constexpr std::array<std::string_view, 5> identityKeys = {"vl__device_id", "vl__guest_id", "vl__logged_in_id",
                                                          "vl__logged_in_type", "vl__accounts"};
// Followed by the player's id.
constexpr std::string_view credentialPrefix = "vl__credential_";

struct SdkFile : PreferenceStore {
    SdkFile() : PreferenceStore("sdk.db")
    {
        if (StartedEmpty())
            TakeOverFromPreferences();
    }

    void TakeOverFromPreferences()
    {
        std::vector<std::string> keys(identityKeys.begin(), identityKeys.end());
        std::ranges::copy(Preferences::KeysStartingWith(credentialPrefix), std::back_inserter(keys));
        std::erase_if(keys, [](const std::string& key) { return !Preferences::HasKey(key); });
        if (keys.empty())
            return;
        Together([&] {
            for (const std::string& key : keys)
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
    if (SdkFile* file = FindGlobal<SdkFile>(); file && file->Reopen() && file->StartedEmpty())
        file->TakeOverFromPreferences();
}

} // namespace qb::local
