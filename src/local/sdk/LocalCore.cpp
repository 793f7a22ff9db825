/*
 * Answers the core SDK calls on this machine: installing ends in a scripted result sent through
 * the delegate, and user info is traced as a BI event. After StartCrashReporting, errors in the
 * log flow through a subscription into CrashReportLog, with lastError holding back repeats.
 */
#include "local/sdk/LocalCore.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Preferences.h"
#include "services/CrashReportLog.h"

namespace qb::local {

namespace {

constexpr std::string_view languageKey = "vl__language";
constexpr std::int64_t installFailedCode = 1001;

} // namespace

LocalCore::LocalCore(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("install", {"ok", "fail"});
}

void LocalCore::StartCrashReporting()
{
    // Dropping the earlier subscription first keeps a second call from reporting errors twice.
    crashReporting.Clear();
    // lastError changes for errors alone, as the && stops first at other levels. Errors A, A, B, A
    // are reported as A, B, A.
    Log::Messages().Subscribe(crashReporting, [this](LogLevel level, std::string_view message) {
        // An error that comes every frame would otherwise push all others out of the file.
        if (level == LogLevel::Error && std::exchange(lastError, message) != message)
            CrashReportLog::Error(message);
    });
}

void LocalCore::Install()
{
    if (outcomes.Take("install") == "fail")
        game.Send(&VLSdk::IDelegate::OnSdkInstallError, VLError::Of(installFailedCode, "Simulated install failure"));
    else
        game.Send(&VLSdk::IDelegate::OnSdkInstallSuccess, "{}");
}

void LocalCore::SetGameLanguage(VLLanguage language)
{
    const int number = static_cast<int>(language);
    // The default of -1 lets a language numbered 0 be written too when nothing is stored yet.
    if (Preferences::GetInt(languageKey, -1) != number)
        Preferences::SetInt(languageKey, number);
}

void LocalCore::LogUserInfoUpdate(const VLUserInfo& user)
{
    const Json profile = Json::Object{
        {"server_id", user.serverId},          {"user_id", user.userId},
        {"user_name", user.userName},          {"user_level", user.userLevel},
        {"user_vip_level", user.userVipLevel}, {"is_paid_user", user.isPaidUser},
    };
    VLSdk::Instance().TraceData("vl__user_info", profile.Dump(), VLDataChannelType::BI);
}

} // namespace qb::local
