#pragma once

#include "engine/reactive/Event.h"

namespace qb {

// Those who wait for the next answer to one kind of SDK request: one list for a success, and its partner for a failure
// with the error's JSON text.
template <class... Result>
struct SdkListeners {
    using Success = std::function<void(const Result&...)>;
    using Failure = std::function<void(const std::string& errorJson)>;
    using SuccessList = Event<Result...>;
    using FailureList = Event<std::string>;
};

// Calls the list with the answer, after emptying it and its partner, so that each waiting handler hears one answer.
// Whoever starts to wait from inside a handler waits for the answer after it.
template <class... Answer, class... Other, class... Values>
void AnswerOnce(Event<Answer...>& list, Event<Other...>& partner, const Values&... answer)
{
    const Event<Answer...> answered = std::move(list);
    const Event<Other...> dropped = std::move(partner);
    answered.Raise(answer...);
}

} // namespace qb
