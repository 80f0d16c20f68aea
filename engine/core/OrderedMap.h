#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace eng {

// A small map that keeps its entries in insertion order, for maps whose order the game shows
// or writes out. Lookups are linear: meant for a handful of entries.
// Setting an existing key replaces its value in place; Erase keeps the order of the rest.
// Iteration yields std::pair<Key, Value>; do not change a key through an iterator.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    // The value under key, or none.
    Value* Find(const Key& key) {
        auto it = Locate(key);
        return it == _entries.end() ? nullptr : &it->second;
    }
    const Value* Find(const Key& key) const {
        auto it = Locate(key);
        return it == _entries.end() ? nullptr : &it->second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Replaces the value of an existing key where it stands, or appends a new entry.
    Value& Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        _entries.emplace_back(key, std::move(value));
        return _entries.back().second;
    }

    // Returns whether an entry was removed.
    bool Erase(const Key& key) {
        auto it = Locate(key);
        if (it == _entries.end()) return false;
        _entries.erase(it);
        return true;
    }
    void Clear() { _entries.clear(); }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool Empty() const { return _entries.empty(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Equal when the same entries stand in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    iterator Locate(const Key& key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    const_iterator Locate(const Key& key) const {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> _entries;
};

}  // namespace eng
