#pragma once

#include "GameCore/Player/PlayerController.h"
#include "GameCore/Stats/EquipmentSlot.h"
#include "UI/DisplayHealth.h"
#include "UI/MVP/Observable.h"

#include <memory>
#include <vector>

class EquipmentData;
class Stats;

// What the inventory screen shows. After the mediator's Show the item containers and the stat
// table are the hero's own live objects, so the view always renders the hero's current items.
class EquipmentHudModel : public Observable {
public:
    static constexpr int MIN_DISPLAY_HEALTH = ::MIN_DISPLAY_HEALTH;
    static constexpr int MAX_DISPLAY_HEALTH = ::MAX_DISPLAY_HEALTH;

    EquipmentHudModel() = default;

    // The hero's equipped items (live, not owned); none until Show, which reads as empty.
    PlayerController::EquipmentMap* PlayerEquipments = nullptr;
    // Slots to light up while an item is dragged: the dragged item's fitting slots.
    std::vector<EquipmentSlot> BackLightSlots;
    // Cells that received an item while the screen was closed; an index may stand twice.
    std::vector<int> InventoryIndexChanged;
    // The hero's eight cells (live, not owned); none until Show, which reads as all empty.
    PlayerController::InventoryCells* InventoryEquipments = nullptr;
    // The hero's summed table (live, not owned); none until Show.
    const Stats* PlayerStats = nullptr;
    // The item of the last drag; set at each drag start, never cleared.
    std::shared_ptr<EquipmentData> DraggedSlotEquipmentData;
    int DraggedSlotIndex = 0;
    bool IsClosed = false;
    bool IsInventoryFull = false;
    int CurrentPlayerHealth = 0;
    int MaxPlayerHealth = 0;

    // A health as shown: rounded to the nearest integer with halves to even, then kept within
    // 1..10000, so a dead hero shows 1.
    static int ToDisplayHealth(float health) { return ::ToDisplayHealth(health); }
};
