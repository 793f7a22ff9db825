#include "engine/scene/ObjectPool.h"

#include "engine/core/Global.h"

#include <algorithm>

namespace qb {
namespace {

// The objects of one template that are at rest, how many of the template there are and are claimed, and the parent
// under which they are shown, if they have one.
struct Shelf : Object {
    Prefab prefab;
    std::vector<Ref<GameObject>> resting;
    int built = 0;
    int claimed = 0;
    Ref<GameObject> home;
};

// Marks an object as the pool's, and remembers how its template placed it.
struct Pooled : Copyable<Pooled> {
    Pooled() = default;
    // A copy is one more of the template's, and one that is destroyed one fewer.
    Pooled(const Pooled& original)
        : Copyable(original), shelf(original.shelf), position(original.position), rotation(original.rotation),
          scale(original.scale)
    {
        if (shelf)
            ++shelf->built;
    }
    void OnDestroy() override
    {
        if (shelf)
            --shelf->built;
    }

    Ref<Shelf> shelf;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

struct Pool {
    GameObject& Root()
    {
        if (!root)
            root = Instantiate(Node("Pool").Hidden());
        return *root;
    }

    Shelf& ShelfFor(const Prefab& prefab)
    {
        const auto found = std::ranges::find(
            shelves, prefab, [](const auto& shelf) -> auto& { return shelf->prefab; });
        if (found != shelves.end())
            return **found;
        shelves.push_back(std::make_unique<Shelf>());
        shelves.back()->prefab = prefab;
        return *shelves.back();
    }

    Ref<GameObject> root;
    std::vector<std::unique_ptr<Shelf>> shelves;
    std::int64_t built = 0;
};

GameObject& Make(Shelf& shelf, GameObject* parent)
{
    ++shelf.built;
    ++Global<Pool>().built;
    Node node = shelf.prefab.Build();
    auto& pooled = node->AddComponent<Pooled>();
    pooled.shelf = shelf;
    pooled.position = node->LocalPosition();
    pooled.rotation = node->LocalRotation();
    pooled.scale = node->LocalScale();
    return Instantiate(std::move(node), parent);
}

// Keeps room under a home for its own children and for every object of the templates that live there, so that however
// they come and go together, its list of children never grows.
void KeepRoom(const Pool& pool, GameObject& home)
{
    const auto livesThere = [&home](const GameObject& child) {
        const auto* pooled = child.GetComponent<Pooled>();
        return pooled && pooled->shelf && pooled->shelf->home.Get() == &home;
    };
    int room = static_cast<int>(
        std::ranges::count_if(home.Children(), [&livesThere](const GameObject* child) { return !livesThere(*child); }));
    for (const auto& shelf : pool.shelves)
        if (shelf->home.Get() == &home)
            room += std::max(shelf->built, shelf->claimed);
    home.ReserveChildren(room);
}

GameObject& Reuse(GameObject& object, GameObject* parent)
{
    const auto& pooled = object.Get<Pooled>();
    object.SetLocalPosition(pooled.position);
    object.SetLocalRotation(pooled.rotation);
    object.SetLocalScale(pooled.scale);
    object.SetActive(true);
    object.SetParent(parent, Keep::Local);
    return object;
}

} // namespace

GameObject& ObjectPool::Spawn(const Prefab& prefab, GameObject* parent)
{
    Shelf& shelf = Global<Pool>().ShelfFor(prefab);
    while (!shelf.resting.empty()) {
        GameObject* object = shelf.resting.back().Get();
        shelf.resting.pop_back();
        if (object && !object->IsDestroyed())
            return Reuse(*object, parent);
    }
    GameObject& made = Make(shelf, parent);
    if (GameObject* home = shelf.home.Get())
        KeepRoom(Global<Pool>(), *home);
    return made;
}

void ObjectPool::Reserve(const Prefab& prefab, int count, GameObject* home)
{
    // A missing template has nothing to build; the user finds out when it spawns one, as it would have without a claim.
    if (!prefab)
        return;
    Pool& pool = Global<Pool>();
    Shelf& shelf = pool.ShelfFor(prefab);
    shelf.claimed = std::max(shelf.claimed + count, 0);
    // Claims given back need nothing built, even where some of the template's objects have been destroyed since.
    if (count < 0)
        return;
    shelf.resting.reserve(std::max(shelf.claimed, shelf.built));
    while (shelf.built < shelf.claimed) {
        GameObject& object = Make(shelf, &pool.Root());
        shelf.resting.emplace_back(object);
    }
    if (home)
        shelf.home = *home;
    if (GameObject* kept = shelf.home.Get())
        KeepRoom(pool, *kept);
}

void ObjectPool::Release(GameObject& object)
{
    const auto* pooled = object.GetComponent<Pooled>();
    if (!pooled || !pooled->shelf || object.IsDestroyed()) {
        object.Destroy();
        return;
    }
    GameObject& root = Global<Pool>().Root();
    if (object.Parent() != &root) {
        object.SetParent(&root, Keep::Local);
        pooled->shelf->resting.emplace_back(object);
    }
}

void ObjectPool::Reset()
{
    Pool& pool = Global<Pool>();
    for (GameObject* object : pool.Root().Children())
        object->Destroy();
    pool.shelves.clear();
}

std::int64_t ObjectPool::Built()
{
    return Global<Pool>().built;
}

} // namespace qb
