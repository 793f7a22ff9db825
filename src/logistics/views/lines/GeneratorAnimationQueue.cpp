/*
 * Spreads requested plays over time: Increase adds to a capped count, and a timer takes off one
 * per interval and triggers the next copy in turn. Copies are made as plays need them, under the
 * template's own parent.
 */
#include "logistics/views/lines/GeneratorAnimationQueue.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Builders.h"
#include "engine/ui/Button.h"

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

    using namespace ui;
    constexpr int aboveEverything = 1000;
    testButton = Instantiate(ScreenCanvas("GeneratorAnimationQueue", aboveEverything)
                                 .Children(Widget("test")
                                               .Background(Color(1, 1, 1, 1))
                                               .Size(40, 50)
                                               .At(Anchor::TopLeft, 0, -50)
                                               .Children(Label("Text", 16, Color(0, 0, 0, 1)).Says("test"))
                                               .Clickable()));
    testButton->Get<Button>("test").onClick.Subscribe(*this, [this] { Increase(); });
}

void GeneratorAnimationQueue::OnDestroy()
{
    if (testButton)
        testButton->Destroy();
}

Animator& GeneratorAnimationQueue::GetAnimatorInstance(GameObject* parent)
{
    // The check for an empty list makes one copy even when cacheCount is zero or less, so back()
    // always has an element.
    if (animators.empty() || std::ssize(animators) < cacheCount)
        animators.emplace_back(Instantiate(animator->GetObject(), parent).Get<Animator>());
    else
        std::rotate(animators.begin(), animators.begin() + 1, animators.end());
    // The last element is the copy to use now: a full list of A, B, C has become B, C, A, and A
    // plays.
    return *animators.back();
}

} // namespace qb
