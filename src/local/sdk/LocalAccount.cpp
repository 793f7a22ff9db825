#include "local/sdk/LocalAccount.h"

#include "core/foundation/Settings.h"
#include "engine/storage/Preferences.h"
#include "local/SessionKey.h"
#include "local/sdk/AccountRegister.h"
#include "local/sdk/SignInSheet.h"

namespace qb::local {

namespace {

using enum VLAccountType;

constexpr std::string_view loggedInKey = "vl__logged_in_id";
constexpr std::string_view loggedInTypeKey = "vl__logged_in_type";
constexpr std::int64_t loginFailedCode = 2001;
constexpr std::int64_t bindFailedCode = 2002;
constexpr std::int64_t bindCancelledCode = 2003;

} // namespace

LocalAccount::LocalAccount(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("login", {"ok", "fail", "refused"});
    outcomes.Offer("bind", {"ask", "fail"});
}

std::string LocalAccount::PlayerId() const
{
    return Preferences::GetString(loggedInKey);
}

void LocalAccount::Login(VLAccountType type)
{
    const std::string outcome = outcomes.Take("login");
    if (outcome == "fail")
        return game.Send(&VLAccount::IDelegate::OnLoginError, VLError::Of(loginFailedCode, "Simulated login failure"));
    const bool isCached = type == YWAccountTypeCache && IsUserLoggedIn();
    if (!isCached && type != YWAccountTypeExpress)
        return game.Send(&VLAccount::IDelegate::OnLoginError, VLError::Unavailable());

    VLSession session = isCached ? BeginSession(PlayerId(), VLAccountType{Preferences::GetInt(loggedInTypeKey)})
                                 : BeginSession(AccountRegister::GuestId(), YWAccountTypeExpress);
    if (outcome == "refused")
        session.SessionKey.pop_back();
    game.Send(&VLAccount::IDelegate::OnLoginSuccess, session);
    loggedIn.Raise();
}

void LocalAccount::Logout()
{
    Preferences::DeleteKey(loggedInKey);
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
    return true;
}

void LocalAccount::SignIn(VLAccountType type, const std::string& profile)
{
    if (profile.empty())
        return game.Send(&VLAccount::IDelegate::OnBindOrLoginError, VLError::Of(bindCancelledCode, "Cancelled"));

    const std::string current = PlayerId();
    std::string owner = AccountRegister::OwnerOf(type, profile);
    if (owner.empty()) {
        if (current.empty())
            return game.Send(&VLAccount::IDelegate::OnBindOrLoginError, VLError::Of(bindFailedCode, "Not logged in"));
        AccountRegister::AddProfile(type, profile, current);
        owner = current;
    }
    game.Send(&VLAccount::IDelegate::OnBindOrLoginSuccess, owner == current, BeginSession(owner, type));
    loggedIn.Raise();
}

VLSession LocalAccount::BeginSession(const std::string& playerId, VLAccountType type)
{
    Preferences::Together([&] {
        Preferences::SetString(loggedInKey, playerId);
        Preferences::SetInt(loggedInTypeKey, static_cast<int>(type));
    });
    return {.AccountType = type, .Ywid = playerId, .SessionKey = MakeSessionKey(playerId, Settings::Get().aesSecret)};
}

} // namespace qb::local
