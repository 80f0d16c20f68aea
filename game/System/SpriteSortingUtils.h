#pragma once

#include <glm/vec3.hpp>

// Draw order of a world sprite by its height.
class SpriteSortingUtils {
public:
    // Minus the height times 100, truncated toward zero: 1.25 gives -125, -0.5 gives 50.
    static int GetSortingOrderFromSprite(const glm::vec3& position);
};
