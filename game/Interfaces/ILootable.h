#pragma once

#include "engine/core/Event.h"

#include <memory>

class EquipmentData;

// Anything that drops loot: enemies, barrels and chests.
class ILootable {
public:
    virtual ~ILootable() = default;

    // An item this source dropped reached the inventory.
    eng::Event<std::shared_ptr<EquipmentData>> OnLootDropped;

    // Drops whatever this source holds.
    virtual void DropLoot() = 0;
};
