#pragma once

#include "engine/reactive/Event.h"

#include <map>

namespace qb {

// A map that tells of each entry that is added, replaced or removed. It keeps its entries itself, or works directly on
// a map that belongs to someone else, such as one in the save record.
template <class Key, class Value, class Map = std::map<Key, Value>>
class ReactiveMap {
public:
    ReactiveMap() = default;
    ReactiveMap(const ReactiveMap&) = delete;

    // Starts anew, with no subscribers, on the given map, which must outlive this use of it.
    void Wrap(Map& target)
    {
        added.RemoveAll();
        replaced.RemoveAll();
        removed.RemoveAll();
        entries = &target;
    }

    // Starts anew, empty and with no subscribers.
    void Reset()
    {
        own.clear();
        Wrap(own);
    }

    const Map& Entries() const { return *entries; }
    bool Contains(const Key& key) const { return entries->find(key) != entries->end(); }
    Value Get(const Key& key, Value absent = {}) const
    {
        const auto found = entries->find(key);
        return found == entries->end() ? absent : found->second;
    }

    void Set(Key key, Value value)
    {
        const bool known = Contains(key);
        (*entries)[key] = value;
        (known ? replaced : added).Emit(key, value);
    }

    bool Remove(Key key)
    {
        const bool known = entries->erase(key) > 0;
        if (known)
            removed.Emit(key);
        return known;
    }

    Subject<Key, Value> added;
    Subject<Key, Value> replaced;
    Subject<Key> removed;

private:
    Map own;
    Map* entries = &own;
};

} // namespace qb
