#pragma once

#include "BattleField/StaticDropItems/BarrelDropLoot.h"
#include "engine/core/Event.h"

// The tutorial's barrel: it announces that it begins to open, and always drops one level-1 axe
// besides its coins.
class BarrelTutorDropLoot : public BarrelDropLoot {
public:
    using BarrelDropLoot::BarrelDropLoot;

    // The barrel begins to open.
    eng::Event<> OnOpen;

    void DropLoot() override;
};
