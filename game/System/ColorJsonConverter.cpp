/*
 * Writes a colour channel by channel, and reads one by walking the members found, so their order
 * does not matter.
 */
#include "System/ColorJsonConverter.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

void ColorJsonConverter::WriteJson(eng::FloatJson& writer, const eng::Color& value) {
    // Whatever writer held is dropped first; indexing by name would throw if it were an array or a
    // number.
    writer = eng::FloatJson::object();
    writer["r"] = value.r;
    writer["g"] = value.g;
    writer["b"] = value.b;
    writer["a"] = value.a;
}

eng::Color ColorJsonConverter::ReadJson(const eng::FloatJson& reader) {
    eng::Color color{0.0f, 0.0f, 0.0f, 1.0f};
    if (!reader.is_object()) {
        eng::LogError("A colour must be a JSON object, found {0}", reader.type_name());
        return color;
    }
    // For example, {"r":0.5,"g":"x"} gives (0.5, 0, 0, 1) and one error line, for g.
    for (const auto& [name, v] : reader.items()) {
        float* channel = name == "r"   ? &color.r
                         : name == "g" ? &color.g
                         : name == "b" ? &color.b
                         : name == "a" ? &color.a
                                       : nullptr;
        if (!channel) continue;
        if (v.is_number())
            *channel = v.get<float>();
        else
            eng::LogError("Colour channel \"{0}\" must be a number, found {1}", name, v.type_name());
    }
    return color;
}
