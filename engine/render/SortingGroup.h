#pragma once

#include "engine/core/Component.h"

namespace eng {

// Sorts the renderers under its object as one unit: higher orders are drawn over lower ones.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace eng
