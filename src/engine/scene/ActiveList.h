#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace qb {

// The running components of one kind, oldest first, for the system that serves them: each adds itself in OnEnable and
// removes itself in OnDisable. Both may happen during ForEach; one added then is first visited by the next.
template <class T>
class ActiveList {
public:
    void Add(T& item) { items.push_back(&item); }

    void Remove(T& item)
    {
        // The young come and go most often.
        const auto found = std::find(items.rbegin(), items.rend(), &item);
        if (found == items.rend())
            return;
        if (walking == 0) {
            items.erase(std::next(found).base());
        } else {
            *found = nullptr;
            hasGaps = true;
        }
    }

    template <class Visitor>
    void ForEach(Visitor&& visitor)
    {
        const Walk walk(*this);
        for (std::size_t index = 0, count = items.size(); index < count; ++index)
            if (T* item = items[index])
                visitor(*item);
    }

private:
    struct Walk {
        explicit Walk(ActiveList& list) : list(list) { ++list.walking; }
        ~Walk()
        {
            if (--list.walking == 0 && std::exchange(list.hasGaps, false))
                std::erase(list.items, nullptr);
        }
        ActiveList& list;
    };

    std::vector<T*> items;
    int walking = 0;
    bool hasGaps = false;
};

} // namespace qb
