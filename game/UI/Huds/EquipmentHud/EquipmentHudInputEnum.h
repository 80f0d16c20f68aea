#pragma once

// The inputs of the inventory screen's view.
enum class EquipmentHudInputEnum : int {
    OpenClose = 0,  // the chest button
};
