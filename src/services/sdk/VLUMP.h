#pragma once

#include "engine/reactive/Event.h"
#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLRecords.h"

namespace qb {
inline namespace velmora {

// The SDK's module for the privacy-consent form that some regions require.
class VLUMP : public Singleton<VLUMP> {
public:
    // The form could not be shown just now; a later attempt may succeed.
    static constexpr std::int64_t formNotReadyCode = 3374;

    Event<VLOptionalError> OnUMPInitializeDelegate;
    // Answers both ways of showing the form.
    Event<VLOptionalError> OnLoadAndPresentUMPFormIfRequiredDelegate;

    void Install();
    void LoadAndPresentUMPFormIfRequired();
    // Shows the form again, so that the player can change their answer.
    void DisplayUMPForm();

private:
    friend Singleton;
    VLUMP() = default;
};

// The device side of `VLUMP`.
class VLUMPWrapper {
public:
    using Reply = VLReply<VLOptionalError>;

    virtual ~VLUMPWrapper() = default;
    virtual void Install(Reply reply) = 0;
    virtual void LoadAndPresentUMPFormIfRequired(Reply reply) = 0;
    virtual void DisplayUMPForm(Reply reply) = 0;
};

} // namespace velmora
} // namespace qb
