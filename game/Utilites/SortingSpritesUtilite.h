#pragma once

// Draw order of a world sprite by its depth: the nearer, the higher, so it is drawn over those
// further away.
class SortingSpritesUtilite {
public:
    // 30000 minus depth times 5, the product in single precision truncated toward zero:
    // 2.5 gives 29988, -2.5 gives 30012.
    static int GetSortingOrderByZPosition(float zPosition);
};
