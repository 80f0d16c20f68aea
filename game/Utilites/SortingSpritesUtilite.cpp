#include "Utilites/SortingSpritesUtilite.h"

int SortingSpritesUtilite::GetSortingOrderByZPosition(float zPosition) {
    const float scaled = zPosition * 5.0f;  // float on purpose: the orders depend on it
    return 30000 - static_cast<int>(scaled);
}
