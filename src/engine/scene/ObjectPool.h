#pragma once

#include "engine/scene/Prefab.h"

#include <cstdint>

namespace qb {

// Reuses objects that come and go often. Those at rest wait, hidden, under the scene object "Pool". A reused object
// has its template's placement again, but is otherwise as it was left: OnCreate and OnStart do not run a second time.
class ObjectPool {
public:
    static GameObject& Spawn(const Prefab& prefab, GameObject* parent = nullptr);
    // Claims `count` more objects of the template for a user that knows how many it can hold at once, and builds
    // at rest whatever the claims of all users come to beyond those already built. Play then finds them waiting
    // instead of building one mid-frame. An empty template is not claimed. A user that goes gives its claims back
    // with a negative count, which builds nothing; what was built for them stays at rest for the next.
    // Objects that are shown under one parent, `home`, find room in its list of children, as do those of the other
    // templates that live there and its own children.
    static void Reserve(const Prefab& prefab, int count, GameObject* home = nullptr);
    // An object that did not come from the pool is destroyed instead. Releasing twice does no harm.
    static void Release(GameObject& object);
    // Destroys the objects at rest, as before a new view. Those still out are destroyed when they are released.
    static void Reset();
    // How many objects the pool has built so far.
    static std::int64_t Built();
};

} // namespace qb
