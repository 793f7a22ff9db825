#pragma once

#include "engine/reactive/Event.h"

namespace qb {

// Those who wait for the next answer to one kind of SDK request, be it a success or a failure with the error's JSON
// text. Each hears one answer. Whoever starts to wait from inside a handler waits for the answer after it.
template <class... Result>
class SdkListeners {
public:
    using Success = std::function<void(const Result&...)>;
    using Failure = std::function<void(const std::string& errorJson)>;

    void Add(const Scope& owner, Success onSuccess, Failure onFailure)
    {
        success.Subscribe(owner, std::move(onSuccess));
        failure.Subscribe(owner, std::move(onFailure));
    }

    void Succeed(const Result&... result)
    {
        const SdkListeners answered = std::move(*this);
        answered.success.Raise(result...);
    }

    void Fail(const std::string& errorJson)
    {
        const SdkListeners answered = std::move(*this);
        answered.failure.Raise(errorJson);
    }

private:
    Event<Result...> success;
    Event<std::string> failure;
};

} // namespace qb
