/*
 * Gives higher sprites lower orders; heights under 0.01 apart can tie, as 1.251 and 1.259 both
 * give -125.
 */
#include "System/SpriteSortingUtils.h"

int SpriteSortingUtils::GetSortingOrderFromSprite(const glm::vec3& position) {
    return -static_cast<int>(position.y * 100.0f);
}
