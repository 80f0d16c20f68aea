#pragma once

#include "BattleField/StaticDropItems/StaticDropObjectBase.h"

// A barrel the player opens with a tap (through LootManager): it always drops coins and, three
// times in ten, one item, which flies to the inventory; the barrel disappears when the item
// arrives and stays open and visible when it dropped none.
//
// The tap's store handler: LootManager attaches it to OnLootDropped with StoreHandlerToken() only
// while the opening has an item in flight; the item's arrival raises it once, and closing the
// barrel releases it. An item still flying when the barrel is closed belongs to an opening that
// is over: its arrival raises nothing and leaves the barrel alone.
class BarrelDropLoot : public StaticDropObjectBase {
public:
    static constexpr int ITEM_CHANCE_PERCENT = 30;
    static constexpr float OPEN_POP_SCALE = 0.5f;
    static constexpr float OPEN_POP_SECONDS = 0.3f;

    using StaticDropObjectBase::StaticDropObjectBase;

    void DropLoot() override;
    void OpenObject() override;
    void CloseObject() override;

    // This opening's item is on its way and has not arrived.
    bool HasItemInFlight() const { return _itemInFlight; }
    const void* StoreHandlerToken() const { return this; }

protected:
    // The item's world icon jumps out, glows on the ground, flies to the inventory and is raised
    // through OnLootDropped on arrival; then the barrel hides.
    void DropItem(std::shared_ptr<EquipmentData> item);
    void OnItemArrived(const std::shared_ptr<EquipmentData>& item, int opening);

private:
    int _opening = 0;  // changes with every closing, so that a late arrival knows its opening is over
    bool _itemInFlight = false;
};
