#pragma once

#include "local/sdk/ScriptedOutcomes.h"
#include "services/sdk/VLAdvertising.h"

#include <set>

namespace qb::local {

// The videos of the local SDK. One is always to be had, and it is the simulated sheet "VideoSheet", which rewards after
// three seconds unless its button "Skip" or the back key comes first.
//
// Scripted: `video ok|skip|fail`, where `skip` closes at once and `fail` does not play; and `videoload ok|fail|slow`,
// where `slow` takes half a minute.
class LocalAdvertising : public VLAdvertisingWrapper {
public:
    explicit LocalAdvertising(ScriptedOutcomes& outcomes);

    void Install() override;
    void LoadAd(VLAdvertisingType, VLAdvertisingDuty, const std::string& adunitId) override;
    void ShowAd(VLAdvertisingType, VLAdvertisingDuty, const std::string& adunitId) override;
    bool HasAdLoaded(VLAdvertisingType, VLAdvertisingDuty, const std::string& adunitId) override;

private:
    void Play(const std::string& unit);
    void Tell(std::string_view callback, const std::string& unit);

    VLForwarder<VLAdvertising::IVLAdvertisingCallback>& game =
        Global<VLForwarder<VLAdvertising::IVLAdvertisingCallback>>();
    ScriptedOutcomes& outcomes;
    std::set<std::string> loaded;
    Scope scope;
};

} // namespace qb::local
