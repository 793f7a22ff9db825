#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace qb {

// A map that is walked in the order in which its keys were added, which for a table is the order of its file.
// Adding a key leaves references to the other values valid.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial)
    {
        for (const auto& [key, value] : initial)
            (*this)[key] = value;
    }

    Value& operator[](const Key& key)
    {
        const auto [place, added] = places.try_emplace(key, entries.size());
        if (added)
            entries.emplace_back(key, Value{});
        return entries[place->second].second;
    }

    // Null for a key that the map lacks.
    const Value* Find(const Key& key) const
    {
        const auto place = places.find(key);
        return place == places.end() ? nullptr : &entries[place->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& at(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        if constexpr (std::is_integral_v<Key>)
            throw std::out_of_range("no entry with the key " + std::to_string(key));
        else
            throw std::out_of_range("no entry with that key");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    bool contains(const Key& key) const { return places.contains(key); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { *this = OrderedMap(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::deque<value_type> entries;
    std::map<Key, size_t> places;
};

} // namespace qb
