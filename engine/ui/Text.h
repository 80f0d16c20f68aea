#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace eng {

// A text label drawn in its rectangle, in its colour.
class Text : public Graphic {
public:
    std::string text;
};

}  // namespace eng
