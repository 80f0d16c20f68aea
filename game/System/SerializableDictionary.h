#pragma once

#include "System/SerializableKeyValuePair.h"
#include "engine/core/OrderedMap.h"

#include <vector>

// A key-value table as the editor keeps it: an ordered list of rows whose keys need not be
// unique, turned into a map on demand. Holds each enemy's stat table.
template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    using Pair = SerializableKeyValuePair<TKey, TValue>;

    // The rows, in editor order.
    std::vector<Pair>& Items() { return _items; }
    const std::vector<Pair>& Items() const { return _items; }

    // A new map, filled row by row: with duplicate keys the last row wins.
    eng::OrderedMap<TKey, TValue> ToDictionary() const {
        eng::OrderedMap<TKey, TValue> map;
        for (const Pair& row : _items) map.Set(row.Key, row.Value);
        return map;
    }

    // Replaces the rows with the map's entries, in its order.
    void FromDictionary(const eng::OrderedMap<TKey, TValue>& dictionary) {
        _items.clear();
        for (const auto& [key, value] : dictionary) _items.emplace_back(key, value);
    }

    // The value ToDictionary gives for key, or TValue's default when no row holds it.
    TValue GetValue(const TKey& key) const {
        auto map = ToDictionary();
        const TValue* value = map.Find(key);
        return value ? *value : TValue{};
    }

private:
    std::vector<Pair> _items;
};
