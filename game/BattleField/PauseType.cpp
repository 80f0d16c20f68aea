/*
 * Turns a pause reason into fixed text; a value outside the enum, such as a cast integer, gives
 * "Unknown".
 */
#include "BattleField/PauseType.h"

const char* ToString(PauseType value) {
    switch (value) {
        case PauseType::InventoryOpen:
            return "InventoryOpen";
        case PauseType::LevelEndReached:
            return "LevelEndReached";
        case PauseType::ChestOpen:
            return "ChestOpen";
        case PauseType::Tutor:
            return "Tutor";
    }
    return "Unknown";
}
