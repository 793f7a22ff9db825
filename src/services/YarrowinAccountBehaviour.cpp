/*
 * Turns each account request into two steps: the caller's handlers go on a listener list, and then
 * the SDK module is asked. The answer comes back through the private delegate callbacks, which
 * empty the lists and then run the handlers. Subscribing comes first so that an answer given
 * inside the request call still finds its handlers. The lists belong to a kind of request and not
 * to a caller, so two logins under way at once both hear the first answer.
 */
#include "services/YarrowinAccountBehaviour.h"

#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"

namespace qb {

using enum VLAccountType;

YarrowinAccountBehaviour::YarrowinAccountBehaviour()
{
    VLAccount::Instance().SetDelegate(this);
    VLRemoveAccount::Instance().SetRemoveAccountDelegate(this);
}

void YarrowinAccountBehaviour::Login(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail)
{
    LoginSuccessListener.Subscribe(owner, std::move(success));
    LoginFailListener.Subscribe(owner, std::move(fail));
    VLAccount& account = VLAccount::Instance().SetDelegate(this);
    VLRemoveAccount::Instance().SetRemoveAccountDelegate(this);
    account.Login(account.IsUserLoggedIn() ? YWAccountTypeCache : YWAccountTypeExpress);
}

void YarrowinAccountBehaviour::LoginExpress(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail)
{
    // These are the lists that Login uses too, so this answer also reaches handlers still waiting
    // from there.
    LoginSuccessListener.Subscribe(owner, std::move(success));
    LoginFailListener.Subscribe(owner, std::move(fail));
    VLAccount::Instance().Login(YWAccountTypeExpress);
}

void YarrowinAccountBehaviour::LoginAgain(const Scope& owner, LoginSuccessDelegate success, LoginFailedDelegate fail)
{
    LoginExpress(owner, std::move(success), std::move(fail));
}

void YarrowinAccountBehaviour::BindOrLogin(const Scope& owner, VLAccountType type, BindOrLoginSuccessDelegate success,
                                           BindOrLoginFailedDelegate failed)
{
    BindOrLoginSuccessListener.Subscribe(owner, std::move(success));
    BindOrLoginFailedListener.Subscribe(owner, std::move(failed));
    VLAccount::Instance().BindOrLogin(type);
}

void YarrowinAccountBehaviour::Logout(const Scope& owner, LogoutDelegate success)
{
    LogoutListener.Subscribe(owner, std::move(success));
    VLAccount::Instance().Logout();
}

VLAccountType YarrowinAccountBehaviour::ParseAccountType(std::string_view typestr)
{
    constexpr std::pair<std::string_view, VLAccountType> types[] = {
        {"fb", YWAccountTypeFacebook}, {"google", YWAccountTypeGoogle}, {"gc", YWAccountTypeGameCenter},
        {"apple", YWAccountTypeApple}, {"naver", YWAccountTypeNaver},   {"twitter", YWAccountTypeTwitter}};
    // The match is exact and case-sensitive: "gc" gives the Game Center type, while "GC" or an
    // empty string falls through to the unknown type.
    for (const auto& [name, type] : types) {
        if (name == typestr)
            return type;
    }
    return YWAccountTypeUnknown;
}

void YarrowinAccountBehaviour::OnLoginSuccess(const VLSession& session)
{
    // The handlers run before the two analytics calls, so whatever they change is already in place
    // when the events go out.
    AnswerOnce(LoginSuccessListener, LoginFailListener, session);
    DataAnalysis::SdkInitialized().Emit();
    DataAnalysis::TraceEvent(analytics::Login{.sucess = true});
}

void YarrowinAccountBehaviour::OnLoginError(const VLError& error)
{
    AnswerOnce(LoginFailListener, LoginSuccessListener, error.ToJsonString());
    DataAnalysis::TraceEvent(analytics::Login{.sucess = false});
}

void YarrowinAccountBehaviour::OnLogout()
{
    // Reset before the handlers run, so that they no longer see the removal of the account just
    // left.
    AppleDeleteStatus = noRemoval;
    // A logout has no failure list, so AnswerOnce, which needs a partner, does not fit. Moving the
    // list out first still lets a handler that logs out again wait for the next answer.
    const Event<> answered = std::move(LogoutListener);
    answered.Raise();
}

void YarrowinAccountBehaviour::OnBindOrLoginSuccess(bool isBind, const VLSession& session)
{
    // A removal belongs to the account that has been left.
    if (!isBind)
        AppleDeleteStatus = noRemoval;
    // After a bind the player keeps the account, so `isBind` true leaves a running removal on
    // record.
    AnswerOnce(BindOrLoginSuccessListener, BindOrLoginFailedListener, isBind, session);
}

void YarrowinAccountBehaviour::OnBindOrLoginError(const VLError& error)
{
    AnswerOnce(BindOrLoginFailedListener, BindOrLoginSuccessListener, error.ToJsonString());
}

} // namespace qb
