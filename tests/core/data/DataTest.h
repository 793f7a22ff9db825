#pragma once

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/Crypto.h"
#include "core/foundation/GameTime.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/Http.h"
#include "engine/reactive/Timer.h"
#include "local/SessionKey.h"
#include "local/server/BuiltInServer.h"
#include "local/server/ServerSecret.h"
#include "services/SDKManager.h"
#include "support/FactoryTables.h"
#include "support/SdkTest.h"

namespace qb {

// A test with the tables loaded and "ann" signed in to the SDK, which listens in on all that goes to the built-in
// server and can answer in its place.
class DataTest : public SdkTest {
protected:
    static constexpr int batchDelay = 2;
    static constexpr int saveDelay = 5;

    DataTest() { Prepare(); }

    void RestartWith(std::string_view settings)
    {
        Files::Replace(folder.Path() / "settings.json", settings);
        RestartWithSdk();
        Prepare();
    }

    static MiscConfig& Misc() { return const_cast<MiscConfig&>(ConfigManager::GetMiscConfig()); }
    static local::GameServer& Server() { return Global<local::BuiltInServer>().Server(); }
    static local::ServerStore& Store() { return Server().Store(); }

    // As if the account service had given the SDK a key for the player.
    static void SignIn(const std::string& player)
    {
        SDKManager::StoreSession({.Ywid = player, .SessionKey = local::MakeSessionKey(player, ServerSecret())});
    }

    static std::string ServerSecret() { return local::ServerSecret::In(Engine::Get().Options().dataFolder); }

    void Login() { Await(SimpleDataManager::Login()); }

    void Flush()
    {
        SimpleDataManager::ForceSaveToServer();
        RunFrames(2);
    }

    // Each action sent so far as its path, a space and its data.
    std::vector<std::string> SentActions() const
    {
        std::vector<std::string> actions;
        for (const QueueRequest& batch : batches) {
            for (const QueueRequestItem& item : batch.data)
                actions.push_back(item.action + " " + item.data);
        }
        return actions;
    }

    int logins = 0;
    std::vector<QueueRequest> batches;
    std::optional<HttpResponse> forcedReply;

private:
    void Prepare()
    {
        FactoryTables().Load();
        Misc().serverBatchDelay = batchDelay;
        Misc().saveGoldDelay = saveDelay;
        SignIn("ann");
        SimpleDataManager::Reset();
        Global<local::BuiltInServer>();
        Http::Mount(scope, std::string(Settings::builtInGameHost),
                    [this](const HttpRequest& request, std::string_view path) { return ListenIn(request, path); });
    }

    HttpResponse ListenIn(const HttpRequest& request, std::string_view path)
    {
        if (path == local::keyPath)
            return Server().Handle(request, path); // the SDK's, not the game's
        if (request.method == HttpMethod::Get)
            ++logins;
        else
            batches.push_back(FromJson<QueueRequest>(
                Crypto::DecryptStringFromBytes_Aes_FromBase64(request.body, Settings::Get().aesSecret)));
        return forcedReply ? *forcedReply : Server().Handle(request, path);
    }
};

} // namespace qb
