/*
 * Plugs the SDK and its crash reporter into their ports once all modules are built.
 */
#include "local/sdk/LocalSdk.h"

#include "engine/storage/Files.h"

namespace qb::local {

LocalSdk::LocalSdk() : crashReporter(Files::DataPath("crashes.jsonl")), analytics(Files::DataPath("analytics.jsonl"))
{
    Port<VLDevice>::Provide(scope, *this);
    Port<CrashReporter>::Provide(scope, crashReporter);
}

} // namespace qb::local
