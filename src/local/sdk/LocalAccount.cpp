#include "local/sdk/LocalAccount.h"

#include "core/foundation/Settings.h"
#include "engine/storage/Preferences.h"
#include "local/SessionKey.h"
#include "local/sdk/StoredId.h"

namespace qb::local {

namespace {

constexpr std::string_view guestKey = "vl__guest_id";
constexpr std::string_view loggedInKey = "vl__logged_in_id";
constexpr std::int64_t loginFailedCode = 2001;

} // namespace

LocalAccount::LocalAccount(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("login", {"ok", "fail", "refused"});
}

std::string LocalAccount::GuestId()
{
    return StoredId(guestKey);
}

bool LocalAccount::IsUserLoggedIn()
{
    return !Preferences::GetString(loggedInKey).empty();
}

void LocalAccount::Login(VLAccountType type)
{
    const std::string outcome = outcomes.Take("login");
    if (outcome == "fail")
        return game.Send(&VLAccount::IDelegate::OnLoginError, VLError::Of(loginFailedCode, "Simulated login failure"));
    const bool isCached = type == VLAccountType::YWAccountTypeCache && IsUserLoggedIn();
    if (!isCached && type != VLAccountType::YWAccountTypeExpress)
        return game.Send(&VLAccount::IDelegate::OnLoginError, VLError::Unavailable());

    const std::string id = isCached ? Preferences::GetString(loggedInKey) : GuestId();
    Preferences::SetString(loggedInKey, id);
    std::string key = MakeSessionKey(id, Settings::Get().aesSecret);
    if (outcome == "refused")
        key.pop_back();
    game.Send(&VLAccount::IDelegate::OnLoginSuccess,
              {.AccountType = VLAccountType::YWAccountTypeExpress, .Ywid = id, .SessionKey = key});
}

void LocalAccount::Logout()
{
    Preferences::DeleteKey(loggedInKey);
    game.Send(&VLAccount::IDelegate::OnLogout);
}

} // namespace qb::local
