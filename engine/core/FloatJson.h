#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// JSON whose floating numbers are single precision and whose objects keep member order.
// A float is written as the shortest text that reads back as the same float, with ".0" on
// whole values ("0.1", "3.0"); a double-based document would write 0.1f as 0.10000000149011612.
// Integers stay 64-bit integers, so ints and floats keep their kind through a round trip.
using FloatJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

}  // namespace eng
