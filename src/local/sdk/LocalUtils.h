#pragma once

#include "local/sdk/ScriptedOutcomes.h"
#include "services/sdk/VLSdkUtils.h"

namespace qb::local {

// The odds and ends of the local SDK. Its log is the game's, and its language and country are the desktop's.
//
// Scripted: `region ok|consent|fail`, where `consent` is a region that requires the consent form.
class LocalUtils : public VLSdkUtilsWrapper {
public:
    explicit LocalUtils(ScriptedOutcomes& outcomes);

    void Log(VLLogType type, std::string_view tag, std::string_view msg) override;
    std::string GetLanguage() override;
    std::string GetCountry() override;
    // The only text is the account-deletion policy, in the game's language.
    std::string GetStringResource(std::string_view key) override;
    void FetchRegionInfo(VLReply<VLValues, VLOptionalError> reply) override;
    void RequestIDFATrackingAuthorization() override;

private:
    VLForwarder<VLSdkUtils::IUtilDelegate>& game = Global<VLForwarder<VLSdkUtils::IUtilDelegate>>();
    ScriptedOutcomes& outcomes;
};

} // namespace qb::local
