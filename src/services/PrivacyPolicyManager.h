#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Step.h"

namespace qb {

enum class PrivacyPolicyStatus { Allow, Reject };

// The consent gate of the loading chain: the game goes no further until the player has accepted the privacy policy,
// which the device then remembers.
class PrivacyPolicyManager {
public:
    static constexpr std::string_view preferenceKey = "QuellbrookPrivacyPolicy";

    // Gives 1 once there is consent.
    static Step<int> Check();
    // Looks for stored consent in the next frame, and raises `LicensedEvent` with what it finds.
    static void CheckPrivacyPolicy();
    // The player accepts.
    static void Allow();

    // `Reject` asks the loading screen to show the policy.
    static Event<PrivacyPolicyStatus>& LicensedEvent();
    static const Reactive<bool>& IsSuccess();
};

} // namespace qb
