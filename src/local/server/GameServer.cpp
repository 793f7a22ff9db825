/*
 * Deciphers requests, checks who sent them, applies their actions to the store and enciphers the
 * results. A player passes through three steps: MintKey gives a registered device a session key,
 * Login trades that key for a session, and RunBatch accepts batches under that session. A fault in
 * a whole request becomes a code in its result, while a Refusal fails a single action. Other
 * exceptions, such as a failing store, leave Handle for the caller to deal with.
 */
#include "local/server/GameServer.h"

#include "core/foundation/Crypto.h"
#include "engine/json/JsonMapper.h"

#include <charconv>

namespace qb::local {
namespace {

// These codes travel inside the enciphered result. Only `notFound` also serves as an HTTP status,
// for a path that Handle does not know.
constexpr int malformed = 400;
constexpr int forbidden = 403;
constexpr int badSignature = 401;
constexpr int notFound = 404;
constexpr int replayed = 409;

// An action that the server will not carry out. The rest of its batch goes on.
struct Refusal : std::runtime_error {
    Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};

// A missing prefix gives nullopt, while a bare prefix gives an empty view: "s=" after "s=" is
// present but empty. The view points into `text`, which must outlive it.
std::optional<std::string_view> After(std::string_view prefix, std::string_view text)
{
    if (!text.starts_with(prefix))
        return std::nullopt;
    return text.substr(prefix.size());
}

// The value of an action's only parameter. It is not escaped, so it is all the rest, whatever that holds.
std::string_view OnlyParameter(std::string_view prefix, std::string_view data)
{
    if (const auto value = After(prefix, data))
        return *value;
    throw Refusal(malformed, "expected " + std::string(prefix));
}

// In "channel=3&title=Hi" a search for "title" tests "channel=3" first, moves `start` from 0 to 10
// and finds "Hi". Fields are split before unescaping, so an escaped "&" within a value does not
// end it. Of two fields with the same name the first counts.
std::string FormField(std::string_view form, const std::string& name)
{
    for (size_t start = 0; start < form.size();) {
        const size_t end = std::min(form.find('&', start), form.size());
        if (const auto value = After(name + "=", form.substr(start, end - start)))
            return UnescapeDataString(*value);
        start = end + 1;
    }
    throw Refusal(malformed, "expected " + name);
}

int FormNumber(std::string_view form, const std::string& name)
{
    const std::string text = FormField(form, name);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: a number too large for an int sets `error`, while "12x" parses as 12
    // and shows only in `end`. A minus sign is accepted.
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal(malformed, name + " is no whole number");
    return number;
}

// The parser's error must become a Refusal here. As a JsonError it would slip past Answer and
// abort the whole batch instead of one action.
Json::Object ParseMembers(std::string_view text)
{
    try {
        return Json::Parse(text).AsObject();
    } catch (const JsonError& error) {
        throw Refusal(malformed, error.what());
    }
}

std::optional<QueueRequest> ParseBatch(std::string_view text)
{
    try {
        return FromJson<QueueRequest>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void RequireMail(bool found)
{
    if (!found)
        throw Refusal(notFound, "no such mail");
}

} // namespace

GameServer::GameServer(const std::filesystem::path& storeFile, Settings settings, std::string keySecret, UtcClock clock)
    : store(storeFile), settings(std::move(settings)), keySecret(std::move(keySecret)), clock(std::move(clock))
{
}

HttpResponse GameServer::Handle(const HttpRequest& request, std::string_view path)
{
    // A path without the root leaves an empty route, while the key path is compared whole.
    const std::string_view route = After(root, path).value_or("");
    if (request.method == HttpMethod::Post && path == keyPath) {
        KeyResult result;
        // The result is enciphered only after the transaction has returned, so a store that fails
        // throws before there is any success to report.
        store.Transaction([&] { result = MintKey(request.body); });
        return Encipher(ToJson(result));
    }
    if (request.method == HttpMethod::Get) {
        if (const auto query = After(std::string(ServerPath::login) + "?", route))
            return Encipher(ToJson(Login(*query)));
    } else if (route == ServerPath::queue) {
        QueueResult result;
        store.Transaction([&] { result = RunBatch(request.body); });
        // Set outside RunBatch so that refused batches carry the server's time too.
        result.ts = NowMilliseconds();
        return Encipher(ToJson(result));
    }
    return {notFound, "Not found"};
}

KeyResult GameServer::MintKey(std::string_view body)
{
    std::optional<KeyRequest> request;
    try {
        request = FromJson<KeyRequest>(Decipher(body).value_or(""));
    } catch (const JsonError&) {
    }
    // A body that cannot be deciphered or parsed ends here as well. The id is checked before
    // ClaimDevice, so the store is never asked to register a malformed one.
    if (!request || !IsPlayerId(request->uid) || request->credential.empty())
        return {.code = malformed, .message = "unreadable request"};
    if (!store.ClaimDevice(request->uid, request->credential))
        return {.code = forbidden, .message = "this device may not sign in as this player"};
    return {.success = true, .data = {.session = MakeSessionKey(request->uid, keySecret)}};
}

LoginResult GameServer::Login(std::string_view query)
{
    // The whole query is one enciphered text, so it is unescaped first, then deciphered, and only
    // then searched for its parameter.
    const std::string plain = Decipher(UnescapeDataString(query)).value_or("");
    const std::optional<std::string> player = CheckSessionKey(After("ywsession=", plain).value_or(""), keySecret);
    if (!player)
        return {.code = ServerCode::sessionKeyRefused, .message = "session key refused"};
    return {.success = true,
            .data = LoginResultData{.uid = *player,
                                    .iq = ServerStore::firstIq,
                                    .ts = static_cast<double>(NowMilliseconds()),
                                    .session = store.OpenSession(*player)}};
}

QueueResult GameServer::RunBatch(std::string_view body)
{
    const std::optional<QueueRequest> batch = ParseBatch(Decipher(body).value_or(""));
    if (!batch)
        return {.code = malformed, .message = "unreadable batch"};
    // The order of checks matters. The session supplies the player and the lowest acceptable
    // number, and the signature is verified before that number is raised, so a badly signed batch
    // cannot use up numbers.
    const std::optional<ServerStore::Session> session = store.FindSession(batch->session);
    if (!session)
        return {.code = ServerCode::sessionExpired, .message = "session expired"};
    if (batch->sig != batch->Signature(settings.sigSalt))
        return {.code = badSignature, .message = "bad signature"};
    // Lost batches leave gaps, which do no harm. An old batch would put an old record over a newer one.
    if (batch->iq < session->lowestIq)
        return {.code = replayed, .message = "batch out of order"};
    // With a lowest number of 5, batch 8 is accepted and raises it to 9; batches 6 and 8 are then
    // refused. Refused actions do not give the number back, but an exception from the store undoes
    // this step with the rest. The sum is widened first so that the largest `iq` does not
    // overflow.
    store.SetLowestIq(session->player, int64_t{batch->iq} + 1);

    QueueResult result{.success = true};
    // Gives one result per action, in the order of the batch, refused ones included.
    for (const QueueRequestItem& item : batch->data)
        result.data.push_back(ToJsonValue(Answer(session->player, item)));
    return result;
}

QueueResultItem GameServer::Answer(std::string_view player, const QueueRequestItem& item)
{
    // Catches Refusal alone. A store error must pass through, or the transaction in Handle would
    // keep half of a failed batch.
    try {
        return {.success = true, .data = Run(player, item)};
    } catch (const Refusal& refusal) {
        return {.code = refusal.code, .message = refusal.what()};
    }
}

Json GameServer::Run(std::string_view player, const QueueRequestItem& item)
{
    // Actions that fetch something return it at once; the others change the store and share the
    // null at the end.
    const auto& [action, data] = item;
    if (action == ServerAction::getUserData)
        return store.DownloadRecord(player);
    if (action == ServerAction::getMail)
        return ToJsonValue(store.Mails(player));

    if (action == ServerAction::setUserData)
        store.UpdateRecord(player, ParseMembers(OnlyParameter("s=", data)));
    else if (action == ServerAction::setNotification)
        SetNotice(player, data);
    else if (action == ServerAction::cleanNotification)
        store.ClearNotices(player);
    else if (action == ServerAction::readMail)
        RequireMail(store.MarkMailRead(player, OnlyParameter("mailID=", data)));
    else if (action == ServerAction::claimMail)
        RequireMail(store.MarkMailClaimed(player, OnlyParameter("mailID=", data)));
    else if (action == ServerAction::removeMail)
        RequireMail(store.RemoveMail(player, OnlyParameter("mailID=", data)));
    else
        throw Refusal(notFound, "no such action");
    return nullptr;
}

void GameServer::SetNotice(std::string_view player, std::string_view form)
{
    // All four fields are read before the store is touched, so a bad form changes nothing. `timeS`
    // counts from now: at second 1000, a value of 60 makes the notice due at 1060.
    const int channel = FormNumber(form, "channel");
    const int64_t dueAt = clock().UnixSeconds() + FormNumber(form, "timeS");
    const std::string title = FormField(form, "title");
    const std::string content = FormField(form, "content");
    store.SetNotice(player, {channel, title, content, dueAt});
}

std::optional<std::string> GameServer::Decipher(std::string_view text) const
{
    // Whatever goes wrong becomes nullopt, so that unreadable input gets a coded answer from the
    // caller instead of an exception out of Handle.
    try {
        return Crypto::DecryptStringFromBytes_Aes_FromBase64(text, settings.aesSecret);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

HttpResponse GameServer::Encipher(std::string_view text) const
{
    return {.body = Crypto::EncryptStringToBytes_Aes_ToBase64(text, settings.aesSecret)};
}

int64_t GameServer::NowMilliseconds() const
{
    return clock().SinceUnixEpoch().WholeMilliseconds();
}

} // namespace qb::local
