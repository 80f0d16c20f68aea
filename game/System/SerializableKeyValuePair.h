#pragma once

#include <utility>

// One editor row of a SerializableDictionary.
template <typename TKey, typename TValue>
struct SerializableKeyValuePair {
    SerializableKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    TKey Key;
    TValue Value;
};
