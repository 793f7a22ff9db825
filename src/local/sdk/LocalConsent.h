#pragma once

#include "local/sdk/ScriptedOutcomes.h"
#include "services/sdk/VLUMP.h"

namespace qb::local {

// The privacy-consent form of the local SDK. It is required until the player has answered it once. No adverts are
// served here, so the answer is only remembered.
//
// Scripted: `consent ask|unready|fail`.
class LocalConsent : public VLUMPWrapper {
public:
    explicit LocalConsent(ScriptedOutcomes& outcomes);

    void Install(Reply reply) override { reply(std::nullopt); }
    void LoadAndPresentUMPFormIfRequired(Reply reply) override;
    void DisplayUMPForm(Reply reply) override;

private:
    ScriptedOutcomes& outcomes;
};

} // namespace qb::local
