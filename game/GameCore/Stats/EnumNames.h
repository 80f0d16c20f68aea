#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Name tables for the game's enumerations: their member names appear in item ids,
// save-record keys and configuration cells, so they must round-trip exactly.
template <typename E, std::size_t N>
struct EnumNameTable {
    std::pair<E, const char*> entries[N];

    const char* Name(E value) const {
        for (auto& [v, n] : entries)
            if (v == value) return n;
        return "";
    }
    std::optional<E> Parse(std::string_view name) const {
        for (auto& [v, n] : entries)
            if (name == n) return v;
        return std::nullopt;
    }
};
