#pragma once

#include <glm/glm.hpp>

namespace eng {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    // Lower and left edges inside, upper and right edges outside, so that tiled rectangles
    // never both contain a point on their shared edge.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

}  // namespace eng
