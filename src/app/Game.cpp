#include "app/Game.h"

#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "local/sdk/LocalSdk.h"
#include "local/server/BuiltInServer.h"
#include "services/InitSDK.h"

namespace qb {
namespace {

// What the game runs on, for as long as the engine lives.
class Platform {
public:
    Platform()
    {
        // The pause before quitting has sent the last batch, which gets a moment to arrive.
        constexpr double lastBatchSeconds = 2;
        Engine::Get().quitting.Subscribe(scope, [] { Http::Drain(lastBatchSeconds); });
    }

private:
    Scope scope;
};

} // namespace

void StartGame()
{
    Global<local::LocalSdk>();
    Global<local::BuiltInServer>();
    InitSDK();
    Global<Platform>();
}

} // namespace qb
