#pragma once

#include "engine/core/Color.h"
#include "engine/core/FloatJson.h"

// JSON form of a colour: {"r":..,"g":..,"b":..,"a":..}. Registered with no serializer.
class ColorJsonConverter {
public:
    // Replaces writer with the object of the four channels, in that order.
    static void WriteJson(eng::FloatJson& writer, const eng::Color& value);
    // Starts from (0, 0, 0, 1) and takes each of "r", "g", "b", "a" present; other members are
    // skipped. A value that is not a colour object, or a channel that is no number, writes an
    // error line and leaves that part at its starting value.
    static eng::Color ReadJson(const eng::FloatJson& reader);
};
