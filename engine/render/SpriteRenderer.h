#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

namespace eng {

// Draws a sprite in the world; the headless engine only keeps what is set.
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;  // may be none; not owned
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int sortingOrder = 0;
};

}  // namespace eng
