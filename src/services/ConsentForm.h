#pragma once

#include "services/sdk/VLSdkUtils.h"

namespace qb {

// Leads through the SDK's privacy-consent form where the player's region requires it. Whatever fails is only logged,
// and the game goes on without the form.
class ConsentForm {
public:
    // Asks for the region; the rest follows from the answers.
    void Begin();

private:
    void FetchRegionInfoCallback(const VLValues& regionInfo, const VLOptionalError& error);
    void OnUMPInitialize(const VLOptionalError& error);
    void OnFormAnswer(const VLOptionalError& err);

    int retries = 0;
    // Owns the wait for the one answer that is due.
    Scope waiting;
};

} // namespace qb
