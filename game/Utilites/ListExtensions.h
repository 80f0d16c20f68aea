#pragma once

#include "engine/platform/Random.h"

#include <stdexcept>
#include <vector>

// Helpers over lists.
class ListExtensions {
public:
    // An element drawn with equal chance by the engine's random generator. Throws
    // std::logic_error("List is null or empty.") on an empty list; callers let it propagate.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) throw std::logic_error("List is null or empty.");
        return list[static_cast<std::size_t>(eng::Rng().Range(0, static_cast<int>(list.size())))];
    }
};
