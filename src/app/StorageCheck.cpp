#include "app/StorageCheck.h"

#include "app/AppCenter.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "local/sdk/SdkStorage.h"

namespace qb {
namespace {

// The record, the write-ahead logs of the two databases before they fold back, and the design tables.
constexpr std::uintmax_t roomToPlay = 8 << 20;

} // namespace

Routine CheckStorage(AppCenter& app)
{
    if (!Files::HasRoom(Files::DataPath(""), roomToPlay)) {
        Log::Warning("The data folder has less than {} MB free, so the game waits for room", roomToPlay >> 20);
        app.ShowTipPanel(Localization::Get("ui_storage_full"), [&app] { app.StartLoading(); }, {});
        co_await WaitForever();
    }
    Preferences::Reopen();
    local::ReopenSdkStorage();
}

} // namespace qb
