#pragma once

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A sprite drawn in its rectangle, tinted by its colour.
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;  // not owned (resources); none draws a plain rectangle
};

}  // namespace eng
