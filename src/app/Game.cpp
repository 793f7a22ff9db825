#include "app/Game.h"

#include "app/AppCenter.h"
#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "local/sdk/LocalSdk.h"
#include "local/server/BuiltInServer.h"
#include "services/InitSDK.h"
#include "services/MediationAds.h"

namespace qb {

void StartGame()
{
    Global<local::LocalSdk>();
    Global<local::BuiltInServer>();
    InitSDK();
    MediationAds::Instance().InitInternationalAds();

    GameObject& app = Instantiate(Node("AppCenter").With<AppCenter>());

    // Pausing sends a last batch, and no frame follows to carry it. It gets a moment to arrive.
    Engine::Get().paused.OnChange(app, [](bool paused) {
        constexpr double lastBatchSeconds = 2;
        if (paused)
            Http::Drain(lastBatchSeconds);
    });
}

} // namespace qb
