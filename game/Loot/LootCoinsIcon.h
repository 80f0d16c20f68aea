#pragma once

#include "engine/core/Component.h"

namespace eng {
class SortingGroup;
}

// A coin in the world: it jumps out of a barrel and is drawn among the battlefield's sprites by
// its depth, which it follows every frame.
class LootCoinsIcon : public eng::Component {
public:
    LootCoinsIcon() = default;
    // The template's sorting group, not owned; may be none.
    explicit LootCoinsIcon(eng::SortingGroup* sortingGroup) : _sortingGroup(sortingGroup) {}

    void OnUpdate() override;

private:
    eng::SortingGroup* _sortingGroup = nullptr;
};
