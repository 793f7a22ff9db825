/*
 * Answers the SDK's small questions from the desktop itself: language and country from its locale,
 * texts from the game's localization, and log lines into the game's own log. The region and the
 * tracking permission have no real source here, so the first is scripted and the second is a fixed
 * status.
 */
#include "local/sdk/LocalUtils.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/system/Desktop.h"
#include "local/sdk/AccountRegister.h"

namespace qb::local {

namespace {

constexpr std::int64_t regionFailedCode = 1002;

} // namespace

LocalUtils::LocalUtils(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("region", {"ok", "consent", "fail"});
}

void LocalUtils::Log(VLLogType type, std::string_view tag, std::string_view msg)
{
    // Types other than error and warning are logged as Info.
    const LogLevel level = type == VLLogType::VLError  ? LogLevel::Error
                           : type == VLLogType::VLWarn ? LogLevel::Warning
                                                       : LogLevel::Info;
    // Needs the qb:: in front, because plain Log would mean this method.
    qb::Log::Write(level, fmt::format("[{}] {}", tag, msg));
}

std::string LocalUtils::GetLanguage()
{
    // The SDK still uses the old code for Indonesian.
    const std::string& language = Desktop::Locale().language;
    return language == "id" ? "in" : language;
}

std::string LocalUtils::GetCountry()
{
    return Desktop::Locale().country;
}

std::string LocalUtils::GetStringResource(std::string_view key)
{
    // One key is known; others get an empty string.
    if (key != VLDataConfigParams::VL__ACCOUNT_DELETION_POLICY)
        return {};
    // The days come from the constant that the help page uses too, so both name the same waiting
    // time.
    return Localization::Get("delete_step1_policy") + "\n\n" +
           Localization::Format("delete_step1_waiting", AccountRegister::removalWaitDays);
}

void LocalUtils::FetchRegionInfo(VLReply<VLValues, VLOptionalError> reply)
{
    const std::string outcome = outcomes.Take("region");
    if (outcome == "fail")
        reply({}, VLError::Of(regionFailedCode, "Simulated region failure"));
    else
        reply({{"cmp_region", std::int64_t{outcome == "consent"}}}, std::nullopt);
}

void LocalUtils::RequestIDFATrackingAuthorization()
{
    // The status of a system that has no such permission.
    game.Send(&VLSdkUtils::IUtilDelegate::OnRequestIDFATrackingAuthorization,
              VLIDFAAuthorizationStatus::SystemLoweriOS14);
}

} // namespace qb::local
