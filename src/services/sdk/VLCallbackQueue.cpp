#include "services/sdk/VLCallbackQueue.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <mutex>
#include <vector>

namespace qb {
inline namespace velmora {

struct VLCallbackQueue::Waiting {
    std::mutex mutex;
    std::vector<std::function<void()>> answers;
};

VLCallbackQueue::VLCallbackQueue() : waiting(std::make_unique<Waiting>())
{
    // The first phase, so that nothing asked during a frame is answered in that frame. It runs while loading too.
    Engine::Get().On(Phase::Touches).Subscribe(scope, [this] { Pump(); });
}

VLCallbackQueue::~VLCallbackQueue() = default;

void VLCallbackQueue::Post(std::function<void()> answer)
{
    const std::lock_guard lock(waiting->mutex);
    waiting->answers.push_back(std::move(answer));
}

void VLCallbackQueue::Pump()
{
    std::vector<std::function<void()>> answers;
    {
        const std::lock_guard lock(waiting->mutex);
        answers.swap(waiting->answers);
    }
    for (const auto& answer : answers)
        Guard("an SDK callback", answer);
}

} // namespace velmora
} // namespace qb
