#include "logistics/views/lines/GeneratorAnimationQueue.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace qb {

void GeneratorAnimationQueue::OnStart()
{
    const Ref<GameObject> parent = animator->GetObject().Parent();
    Timer::Every(*this, interval, [this, parent] {
        if (count <= 0)
            return;
        GetAnimatorInstance(parent.Get()).SetTrigger(stateName);
        --count;
    });
}

Animator& GeneratorAnimationQueue::GetAnimatorInstance(GameObject* parent)
{
    if (animators.empty() || std::ssize(animators) < cacheCount)
        animators.emplace_back(Instantiate(animator->GetObject(), parent).Get<Animator>());
    else
        std::rotate(animators.begin(), animators.begin() + 1, animators.end());
    return *animators.back();
}

} // namespace qb
