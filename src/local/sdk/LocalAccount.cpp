/*
 * Leads logins and binds through one path to a session. Login and SignIn settle which player is
 * meant, BeginSession requests a key for that player, and once it comes the player is stored as
 * logged in before the game hears of it. A failed request stores no login, so whoever was logged
 * in remains so. Results go to the game through its delegate, with separate calls for logins and
 * binds.
 */
#include "local/sdk/LocalAccount.h"

#include "core/foundation/Crypto.h"
#include "core/foundation/Settings.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/Http.h"
#include "local/SessionKey.h"
#include "local/sdk/AccountRegister.h"
#include "local/sdk/DeviceCredential.h"
#include "local/sdk/SdkStorage.h"
#include "local/sdk/SignInSheet.h"

namespace qb::local {

namespace {

using enum VLAccountType;

constexpr std::string_view loggedInKey = "vl__logged_in_id";
constexpr std::string_view loggedInTypeKey = "vl__logged_in_type";
constexpr std::int64_t loginFailedCode = 2001;
constexpr std::int64_t bindFailedCode = 2002;
constexpr std::int64_t bindCancelledCode = 2003;

// A key for the player from the account service, which must find this device's credential for them.
Step<std::string> RequestSessionKey(std::string playerId)
{
    const std::string& secret = Settings::Get().aesSecret;
    KeyRequest request{.uid = playerId};
    try {
        request.credential = DeviceCredential(playerId);
    } catch (const std::runtime_error& error) {
        // As a StepError, a credential that cannot be made or stored reaches the same failure
        // handler as a refused key.
        throw StepError("KeyError", error.what());
    }
    // The request is encrypted under the secret that also decrypts the reply.
    const std::string body = Crypto::EncryptStringToBytes_Aes_ToBase64(ToJson(request), secret);
    Step<std::string> sent = Http::Post(Settings::Get().GameAddress() + std::string(keyPath), body);
    const std::string reply = co_await sent;
    KeyResult result;
    try {
        // Decryption and parsing share one handler, so a garbled reply and a reply of the wrong
        // shape end in the same error.
        result = FromJson<KeyResult>(Crypto::DecryptStringFromBytes_Aes_FromBase64(reply, secret));
    } catch (const std::exception&) {
        throw StepError("KeyError", "the account service's answer is unreadable");
    }
    if (!result.success)
        throw StepError("KeyError",
                        fmt::format("the account service refused the key: {} {}", result.code, result.message));
    co_return result.data.session;
}

} // namespace

LocalAccount::LocalAccount(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("login", {"ok", "fail", "refused"});
    outcomes.Offer("bind", {"ask", "fail"});
}

std::string LocalAccount::PlayerId() const
{
    return SdkStorage().GetString(loggedInKey);
}

void LocalAccount::Login(VLAccountType type)
{
    // Taken before the type is looked at, so a login of an unavailable type takes an outcome too.
    const std::string outcome = outcomes.Take("login");
    if (outcome == "fail")
        return game.Send(&VLAccount::IDelegate::OnLoginError, VLError::Of(loginFailedCode, "Simulated login failure"));
    // A cached login needs a stored player. Without one it is answered as unavailable, like every
    // other type except express.
    const bool isCached = type == YWAccountTypeCache && IsUserLoggedIn();
    if (!isCached && type != YWAccountTypeExpress)
        return game.Send(&VLAccount::IDelegate::OnLoginError, VLError::Unavailable());

    const auto begun = [this, refused = outcome == "refused"](VLSession session) {
        // The MAC ends the key, so a key one character short fails the length check in
        // CheckSessionKey. The game is still told of a success here, and the refusal is left to
        // the server.
        if (refused)
            session.SessionKey.pop_back();
        game.Send(&VLAccount::IDelegate::OnLoginSuccess, session);
        loggedIn.Raise();
    };
    const auto failed = [this](VLError error) { game.Send(&VLAccount::IDelegate::OnLoginError, error); };
    if (isCached)
        BeginSession(PlayerId(), VLAccountType{SdkStorage().GetInt(loggedInTypeKey)}, begun, failed);
    else
        BeginSession(AccountRegister::GuestId(), YWAccountTypeExpress, begun, failed);
}

void LocalAccount::Logout()
{
    // The stored type and the guest's id remain. IsUserLoggedIn looks at the player id alone, and
    // an express login can return to the same guest.
    SdkStorage().DeleteKey(loggedInKey);
    game.Send(&VLAccount::IDelegate::OnLogout);
}

bool LocalAccount::BindOrLogin(VLAccountType type)
{
    if (type != YWAccountTypeFacebook && type != YWAccountTypeGoogle)
        return false;
    if (outcomes.Take("bind") == "fail")
        game.Send(&VLAccount::IDelegate::OnBindOrLoginError, VLError::Of(bindFailedCode, "Simulated bind failure"));
    else
        OpenSignInSheet(type, "Enter a new name to keep this game under it, or an earlier one to return to that game.",
                        std::bind_front(&LocalAccount::SignIn, this, type));
    // True means that the attempt was taken up, not that it succeeded; the result comes through
    // the delegate.
    return true;
}

void LocalAccount::SignIn(VLAccountType type, const std::string& profile)
{
    // An empty name stands for a cancelled sheet.
    if (profile.empty())
        return game.Send(&VLAccount::IDelegate::OnBindOrLoginError, VLError::Of(bindCancelledCode, "Cancelled"));

    // A free name is bound to the current player, and so needs one. A name of the current player's
    // own counts as a bind again, while another's name changes players: if A is logged in and
    // "ann" belongs to B, the session is B's and isBind is false.
    const std::string current = PlayerId();
    const std::string owner = AccountRegister::OwnerOf(type, profile);
    if (owner.empty() && current.empty())
        return game.Send(&VLAccount::IDelegate::OnBindOrLoginError, VLError::Of(bindFailedCode, "Not logged in"));

    // The profile is bound only once the key has come, so that a refusal leaves everything as it was.
    const auto begun = [this, type, profile, current, isBind = owner.empty() || owner == current](VLSession session) {
        // Looked up again when the key arrives, so that a profile made since the request is not
        // added twice.
        if (AccountRegister::OwnerOf(type, profile).empty())
            AccountRegister::AddProfile(type, profile, current);
        game.Send(&VLAccount::IDelegate::OnBindOrLoginSuccess, isBind, session);
        loggedIn.Raise();
    };
    const auto failed = [this](VLError error) { game.Send(&VLAccount::IDelegate::OnBindOrLoginError, error); };
    BeginSession(owner.empty() ? current : owner, type, begun, failed);
}

void LocalAccount::BeginSession(const std::string& playerId, VLAccountType type, std::function<void(VLSession)> begun,
                                std::function<void(VLError)> failed)
{
    // The id is captured by value because the key comes after this call may have returned. The
    // login is stored before begun runs, so PlayerId already gives the new player when the game is
    // told.
    const auto keyCame = [playerId, type, begun = std::move(begun)](std::string key) {
        SdkStorage().Together([&] {
            SdkStorage().SetString(loggedInKey, playerId);
            SdkStorage().SetInt(loggedInTypeKey, static_cast<int>(type));
        });
        begun({.AccountType = type, .Ywid = playerId, .SessionKey = std::move(key)});
    };
    const auto keyFailed = [failed = std::move(failed)](const StepError& error) {
        failed(VLError::Of(loginFailedCode, error.Message() + ": " + error.Inner()));
    };
    Start(scope, RequestSessionKey(playerId), keyCame, keyFailed);
}

} // namespace qb::local
