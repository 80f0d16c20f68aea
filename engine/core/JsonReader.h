#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string_view>

namespace eng {

// Deepest nesting of arrays and objects that the readers accept. Deeper text is refused, so
// that nothing that walks a document (the writer, the destructor, a loader) runs out of stack.
inline constexpr int MAX_JSON_DEPTH = 128;

// Thrown for text nested deeper than MAX_JSON_DEPTH.
class JsonTooDeep : public std::runtime_error {
public:
    JsonTooDeep();
};

// Parses JSON text in time linear in its size. Object members keep their order; a repeated
// member name replaces the earlier value where it stands. Throws nlohmann's parse_error for text
// that is not JSON and JsonTooDeep for text nested too deep. For FloatJson and ordered_json.
template <typename Json>
Json ReadJson(std::string_view text);

}  // namespace eng
