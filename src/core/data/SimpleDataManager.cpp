#include "core/data/SimpleDataManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/Crypto.h"
#include "core/foundation/LoadManager.h"
#include "core/foundation/Settings.h"
#include "core/foundation/SystemTime.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/Http.h"
#include "engine/reactive/Timer.h"
#include "services/CrashReportLog.h"
#include "services/LanguageSDK.h"
#include "services/SDKManager.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"
#include "services/sdk/VLSdkUtils.h"

#include <cmath>

namespace qb {
namespace {

constexpr int loginAttempts = 3;
// The last moment that a date can hold; a server that names a later one is not believed.
constexpr int64_t latestServerTs = (DateTime::maxTicks - DateTime::unixEpochTicks) / TimeSpan::ticksPerMillisecond;

// An action that waits for a flush or for its reply.
struct QueueItem {
    QueueRequestItem request;
    std::string player; // it may leave only in this player's session
    Pending<Json> reply;
};

struct State {
    std::string host;
    HttpHeaders customHeaders;

    LoginResultData loginData;
    std::optional<std::string> sessionPlayer; // none before the first login
    int iq = 0;

    std::vector<QueueItem> RequestQueue;
    bool isBusy = false;
    // The room of the last batch, for the next: its list of actions, its request and the texts that it is made into,
    // the headers that it is posted with, and the texts of actions that have been answered.
    std::vector<QueueItem> spareBatch;
    QueueRequest request;
    std::string signedText;
    std::string requestText;
    HttpHeaders batchHeaders;
    std::vector<std::string> spareTexts;
    std::string replyText;
    JsonReader replyReader;
    // Owns the flush timer, the batches under way and the actions that only log.
    Scope sinceReset;

    Event<> loggedIn;
    Event<> sessionExpired;
};

std::string Encipher(std::string_view text)
{
    return Crypto::EncryptStringToBytes_Aes_ToBase64(text, Settings::Get().aesSecret);
}

std::string Decipher(std::string_view text)
{
    return Crypto::DecryptStringFromBytes_Aes_FromBase64(text, Settings::Get().aesSecret);
}

// A text with the room of one that an answered action had, or a new one.
std::string TakeSpareText(State& state)
{
    if (state.spareTexts.empty())
        return {};
    std::string text = std::move(state.spareTexts.back());
    state.spareTexts.pop_back();
    return text;
}

void KeepSpareText(State& state, std::string& text)
{
    constexpr size_t kept = 8;
    if (state.spareTexts.size() < kept && text.capacity() > std::string().capacity()) {
        text.clear();
        state.spareTexts.push_back(std::move(text));
    }
}

// The address of the queue, as EncodeUrl makes it, into the room of `url`.
void WriteBatchUrl(const State& state, std::string& url)
{
    const std::string& gameHost = Settings::Get().gameHost;
    url.assign(!state.host.empty() ? std::string_view(state.host)
               : !gameHost.empty() ? std::string_view(gameHost)
                                   : Settings::builtInGameHost);
    if (url.ends_with('/'))
        url.pop_back();
    url.append("/aes/").append(ServerPath::queue);
}

// The query travels as bare Base64, without further escaping, as servers expect it.
std::string EncodeUrl(std::string_view path, std::string_view query = {}, bool aesDisabled = false)
{
    std::string url = SimpleDataManager::Host();
    if (url.ends_with('/'))
        url.pop_back();
    url.append(aesDisabled ? "/" : "/aes/").append(path);
    return query.empty() ? url : url + "?" + Encipher(query);
}

std::string Describe(const StepError& error)
{
    return error.Message() + ":" + error.Inner();
}

// What a server sent, made fit for the log and the error notice: short, and without the values of secrets.
std::string Quote(std::string text)
{
    constexpr size_t longest = 200;
    constexpr std::string_view mask = "***";
    if (const std::string key = SDKManager::SDK_YwSessionKey(); !key.empty()) {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + mask.size()))
            text.replace(at, key.size(), mask);
    }
    // An error page may repeat the address, and a faulty reply may still hold a session.
    for (const std::string_view lead : {"yarrowin?", "\"session\":"}) {
        if (const size_t at = text.find(lead); at != std::string::npos)
            text.replace(at + lead.size(), std::string::npos, mask);
    }
    return text.substr(0, longest);
}

LoginResultData ReadLoginReply(const std::string& reply)
{
    std::string text;
    try {
        text = Decipher(reply);
    } catch (const std::exception& error) {
        Log::Warning("The login reply could not be deciphered: {}", error.what());
    }
    if (text.empty())
        throw StepError("ResultError", Quote(reply));

    LoginResult result;
    try {
        result = FromJson<LoginResult>(text);
    } catch (const JsonError&) {
        throw StepError("ResultJSONError", Quote(text));
    }
    if (!result.success && result.code == ServerCode::sessionKeyRefused)
        throw StepError("AuthError", Quote(result.message));
    if (!result.success)
        throw StepError("LoginError", Quote(text));
    if (!result.data || !(result.data->ts >= 0 && result.data->ts < latestServerTs))
        throw StepError("ResultJSONError", Quote(text));
    return *result.data;
}

// One login request, giving its failure if there is one. A coroutine cannot wait inside a handler.
Step<std::optional<StepError>> TryLoginServer()
{
    try {
        co_await SimpleDataManager::LoginServer();
    } catch (const StepError& error) {
        co_return error;
    }
    co_return std::nullopt;
}

void ReportLoginFailure(std::string_view report, const StepError& error)
{
    CrashReportLog::Error(report);
    Log::Warning("{}", Describe(error));
}

// The answers to a batch's actions, which stay in the reply reader's room until the next reply.
struct ReplyItems {
    Json::Array* items = nullptr;
};

// Only checks the kind, as a list of Json would; the items are found again where they can be moved out.
void Read(const Json& json, ReplyItems&)
{
    if (!json.IsNull())
        json.AsArray();
}

// A QueueResult whose items are left where they were read, read with the same fields in the same order.
struct BatchReply {
    bool success = false;
    int code = 0;
    std::string message;
    ReplyItems data;
    int64_t ts = 0; // server milliseconds
    JSON_FIELDS(success, code, message, data, ts)
};

BatchReply ReadBatchReply(const std::string& reply)
{
    State& state = Global<State>();
    std::optional<BatchReply> result;
    try {
        std::string& text = state.replyText;
        text.clear();
        if (!reply.empty())
            Crypto::DecryptStringFromBytes_Aes_FromBase64(reply, Settings::Get().aesSecret, text);
        if (!text.empty()) {
            Json& json = state.replyReader.Read(text);
            if (!json.IsNull()) {
                mapping::Read(json, result.emplace());
                if (Json* data = json.Find("data"); data && data->IsArray())
                    result->data.items = &data->AsArray();
            }
        }
    } catch (const std::exception& error) {
        throw StepError(error.what());
    }
    if (!result || (!result->success && result->code != ServerCode::sessionExpired))
        throw StepError("RequestServerError");
    return std::move(*result);
}

// An action's answer leaves its data to the action and the rest in the reader's room.
void Answer(const QueueItem& item, Json& element)
{
    if (!element["success"].BoolOr(false)) {
        item.reply.Fail(StepError("CallBackFailed"));
    } else if (Json* data = element.Find("data")) {
        item.reply.Resolve(std::move(*data));
    } else {
        item.reply.Resolve(Json());
    }
}

void FailAll(const std::vector<QueueItem>& batch, const StepError& error)
{
    for (const QueueItem& item : batch)
        item.reply.Fail(error);
}

void ExpireSession(const std::vector<QueueItem>& batch)
{
    Global<State>().sessionExpired.Raise();
    // The other actions get no answer, but loading must not wait for this one for ever.
    for (const QueueItem& item : batch) {
        if (item.request.action == ServerAction::getUserData)
            item.reply.Fail(StepError("RequestServerError", "session expired"));
    }
}

Routine PostBatch(std::vector<QueueItem> batch, std::string session, HttpRequest request)
{
    State& state = Global<State>();
    const double sentAt = Time::RealSinceStartup();
    auto post = Http::Send(std::move(request));

    std::string reply;
    try {
        reply = co_await post;
    } catch (const StepError& error) {
        Log::Warning("A batch did not reach the server: {}", error.Message());
    }
    state.isBusy = false;

    BatchReply result;
    try {
        result = ReadBatchReply(reply);
    } catch (const StepError& error) {
        FailAll(batch, error);
        co_return;
    }

    if (result.success) {
        if (result.ts < latestServerTs)
            SystemTime::RefreshTime(result.ts + std::floor(Time::RealSinceStartup() - sentAt) * 1000);
        const size_t answered = result.data.items ? result.data.items->size() : 0;
        for (size_t k = 0; k < std::min(batch.size(), answered); ++k)
            Answer(batch[k], (*result.data.items)[k]);
        if (answered < batch.size())
            FailAll(batch, StepError("NotFoundCallBack"));
    } else if (session == state.loginData.session) {
        ExpireSession(batch);
    } else {
        // A login has overtaken the batch, so it is only the old session that is over.
        FailAll(batch, StepError("RequestServerError"));
    }
    for (QueueItem& item : batch)
        KeepSpareText(state, item.request.data);
    KeepSpareText(state, session);
    batch.clear();
    state.spareBatch = std::move(batch);
}

// Takes the actions of the session's player out of the queue, in their order, and leaves the others in theirs.
std::vector<QueueItem> TakeBatch(State& state)
{
    std::vector<QueueItem> batch = std::exchange(state.spareBatch, {});
    batch.clear();
    std::vector<QueueItem>& queue = state.RequestQueue;
    size_t kept = 0;
    for (size_t k = 0; k < queue.size(); ++k) {
        if (queue[k].player == state.sessionPlayer)
            batch.push_back(std::move(queue[k]));
        else if (kept++ != k)
            queue[kept - 1] = std::move(queue[k]);
    }
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept), queue.end());
    return batch;
}

// Queues an action whose outcome is only logged; an empty `failed` keeps quiet about a failure.
void Tell(std::string_view action, std::string data, std::string_view succeeded, std::string_view failed = {})
{
    Start(
        Global<State>().sinceReset, SimpleDataManager::RequestServer(std::string(action), std::move(data)),
        [succeeded] { Log::Info("{}", succeeded); },
        [failed](const StepError& error) {
            if (!failed.empty())
                Log::Warning("{} {}", failed, error.Message());
        });
}

} // namespace

void SimpleDataManager::SetHost(std::string_view host)
{
    if (host.empty() || IsWebAddress(host))
        Global<State>().host = host;
    else
        Log::Error("The game host \"{}\" is not an http(s) address", WithoutQuery(host));
}

std::string SimpleDataManager::Host()
{
    const std::string& host = Global<State>().host;
    return host.empty() ? Settings::Get().GameAddress() : host;
}

void SimpleDataManager::InitCustomHeader(bool sw, const std::string& header, const std::string& headerContent)
{
    HttpHeaders& headers = Global<State>().customHeaders;
    headers.clear();
    Global<State>().batchHeaders.clear();
    if (sw && IsValidHeader(header, headerContent))
        headers[header] = headerContent;
    else if (sw)
        Log::Error("The custom header is not a valid HTTP header");
}

void SimpleDataManager::Reset()
{
    State& state = Global<State>();
    state.sinceReset.Clear();
    state.RequestQueue.clear();
    state.isBusy = false;
    Timer::Every(state.sinceReset, ConfigManager::GetMiscConfig().serverBatchDelay, SaveToServer);
}

Step<int> SimpleDataManager::Login()
{
    DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = "SimpleLogin"});
    std::optional<StepError> failure = co_await TryLoginServer();
    if (!failure)
        co_return 1;

    VLSdkUtils::Debug("SimpleDataManager LoginServer " + Describe(*failure));
    ReportLoginFailure("AuthError1", *failure);
    if (failure->Message() != "AuthError")
        throw StepError("LoginError", Describe(*failure));

    try {
        co_await SDKManager::LoginSDKAgain();
        co_await LoginServer();
    } catch (const StepError& error) {
        ReportLoginFailure("AuthError2", error);
        throw StepError("LoginError", Describe(error));
    }
    co_return 1;
}

Step<bool> SimpleDataManager::LoginServer()
{
    State& state = Global<State>();
    const std::string player = SDKManager::SDK_Ywid();
    const std::string url = EncodeUrl(ServerPath::login, "ywsession=" + SDKManager::SDK_YwSessionKey());
    const double sentAt = Time::RealSinceStartup();
    auto fetch = LoadManager::LoadWebAssetsText(url, loginAttempts, {}, state.customHeaders);

    std::string reply;
    try {
        reply = co_await fetch;
    } catch (const StepError& error) {
        throw StepError("RequestError", error.Message());
    }

    state.loginData = ReadLoginReply(reply);
    state.iq = state.loginData.iq;
    state.sessionPlayer = player;
    std::erase_if(state.RequestQueue, [&](const QueueItem& item) { return item.player != player; });
    SystemTime::SetTime(state.loginData.ts + (Time::RealSinceStartup() - sentAt) * 1000);
    state.loggedIn.Raise();
    co_return true;
}

const LoginResultData& SimpleDataManager::LoginData()
{
    return Global<State>().loginData;
}

int64_t SimpleDataManager::GetLastServerTs()
{
    return static_cast<int64_t>(LoginData().ts);
}

int64_t SimpleDataManager::GetServerTs()
{
    return SystemTime::GetTime() * 1000;
}

Event<>& SimpleDataManager::LoggedIn()
{
    return Global<State>().loggedIn;
}

Event<>& SimpleDataManager::SessionExpired()
{
    return Global<State>().sessionExpired;
}

Step<Json> SimpleDataManager::RequestServer(std::string action, std::string data)
{
    const Pending<Json> reply;
    // Writing JSON mends bytes that are not UTF-8, and the signature must cover the text as it arrives.
    if (!IsUtf8(data))
        data = Json::Parse(Json(std::move(data)).Dump()).AsString();
    Global<State>().RequestQueue.push_back({{std::move(action), std::move(data)}, SDKManager::SDK_Ywid(), reply});

    // The batch answers with the action's data, or fails it when the action did not succeed.
    co_return co_await reply;
}

void SimpleDataManager::SaveToServer()
{
    State& state = Global<State>();
    if (state.isBusy)
        return;
    std::vector<QueueItem> batch = TakeBatch(state);
    if (batch.empty()) {
        state.spareBatch = std::move(batch);
        return;
    }
    LanguageSDK::Instance().SetSDKLanguage();
    Log::Info("Send SaveToServer");

    // The request is written into the room of the last one.
    QueueRequest& request = state.request;
    request.ts = GetServerTs();
    request.iq = state.iq;
    request.session = state.loginData.session;
    request.data.resize(batch.size());
    for (size_t k = 0; k < batch.size(); ++k) {
        request.data[k].action = batch[k].request.action;
        request.data[k].data = batch[k].request.data;
    }
    request.Sign(Settings::Get().sigSalt, state.signedText);
    state.iq = static_cast<int>(int64_t{state.iq} + 1);
    ToJson(request, state.requestText);
    HttpRequest post = Http::SpareRequest();
    post.method = HttpMethod::Post;
    WriteBatchUrl(state, post.url);
    if (state.batchHeaders.empty()) {
        state.batchHeaders = state.customHeaders;
        state.batchHeaders["Content-Type"] = "application/x-www-form-urlencoded";
    }
    if (post.headers != state.batchHeaders)
        post.headers = state.batchHeaders;
    Crypto::EncryptStringToBytes_Aes_ToBase64(state.requestText, Settings::Get().aesSecret, post.body);
    std::string session = TakeSpareText(state);
    session.assign(request.session);
    state.isBusy = true;
    Start(state.sinceReset, PostBatch(std::move(batch), std::move(session), std::move(post)));
}

void SimpleDataManager::ForceSaveToServer()
{
    Global<State>().isBusy = false;
    SaveToServer();
}

Step<std::shared_ptr<UserData>> SimpleDataManager::GetUserData()
{
    const Json record = co_await RequestServer(std::string(ServerAction::getUserData), "");
    try {
        co_return UserData::Parse(record.Dump());
    } catch (const JsonError& error) {
        throw StepError("ResultJSONError", error.what());
    }
}

void SimpleDataManager::SetUserData(const std::string& jsonStr, bool now)
{
    std::string data = TakeSpareText(Global<State>());
    data.assign("s=").append(jsonStr);
    Tell(ServerAction::setUserData, std::move(data), "SetUserDataSuccess", "SetUserDataFailed");
    if (now)
        SaveToServer();
}

void SimpleDataManager::SetNotification(int channel, std::string_view title, std::string_view content, int64_t timeS)
{
    Tell(ServerAction::setNotification,
         fmt::format("channel={}&title={}&content={}&timeS={}", channel, EscapeDataString(title),
                     EscapeDataString(content), timeS),
         "SetNotificationSuccess", "SetNotificationFailed");
}

void SimpleDataManager::CleanNotification()
{
    Tell(ServerAction::cleanNotification, "", "ClearNotificationSuccess", "ClearNotificationFailed");
}

Step<std::vector<EMailResult>> SimpleDataManager::GetEMail()
{
    auto request = RequestServer(std::string(ServerAction::getMail),
                                 fmt::format("local={}&length=0", LanguageSDK::Instance().GetLocalCode()));
    try {
        const Json list = co_await request;
        auto mails = list.IsNull() ? std::vector<EMailResult>() : FromJsonValue<std::vector<EMailResult>>(list);
        Log::Info("MailSuccess");
        co_return mails;
    } catch (const std::runtime_error& error) {
        Log::Warning("MailFailed {}", error.what());
        throw StepError("MailFailed");
    }
}

void SimpleDataManager::SetReadMail(const std::string& mailId)
{
    Tell(ServerAction::readMail, "mailID=" + mailId, "ReadMailSuccess");
}

void SimpleDataManager::ClaimMail(const std::string& mailId)
{
    Tell(ServerAction::claimMail, "mailID=" + mailId, "ClaimMailSuccess");
}

void SimpleDataManager::RemoveMail(const std::string& mailId)
{
    Tell(ServerAction::removeMail, "mailID=" + mailId, "RemoveMailSuccess");
}

} // namespace qb
