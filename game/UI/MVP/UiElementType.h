#pragma once

// The screen layer under whose root a view is placed; later layers draw above earlier ones.
enum class UiElementType {
    Hud = 0,
    Window = 1,
    PopUp = 2,
};

const char* ToString(UiElementType type);
