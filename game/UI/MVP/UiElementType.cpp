/*
 * Gives each screen layer its printable name, and "Unknown" for a value outside the enum.
 */
#include "UI/MVP/UiElementType.h"

const char* ToString(UiElementType type) {
    switch (type) {
        case UiElementType::Hud:
            return "Hud";
        case UiElementType::Window:
            return "Window";
        case UiElementType::PopUp:
            return "PopUp";
    }
    return "Unknown";
}
