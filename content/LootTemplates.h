#pragma once

// Resource paths of the loot content.
inline constexpr const char* LOOT_DROP_ICON_TEMPLATE_PATH = "Loot/LootDropIcon";        // an item in the world
inline constexpr const char* LOOT_DROP_ICON_UI_TEMPLATE_PATH = "Loot/LootDropIconUi";   // an item on the screen
inline constexpr const char* LOOT_COINS_ICON_TEMPLATE_PATH = "Loot/LootCoinsIcon";      // a coin in the world
inline constexpr const char* LOOT_COINS_ICON_UI_TEMPLATE_PATH = "Loot/LootCoinsIconUi"; // a coin on the screen
inline constexpr const char* BARREL_TEMPLATE_PATH = "DropObjects/Barrel";
inline constexpr const char* BARREL_TUTOR_TEMPLATE_PATH = "DropObjects/BarrelTutor";
inline constexpr const char* CHEST_TEMPLATE_PATH = "DropObjects/Chest";

// Registers the physics layer "Chest", the four loot icons, the barrel, the tutorial barrel and
// the chest (each with its open and closed model, its effects and its collider on the "Chest"
// layer), and their sprites.
void RegisterLootTemplates();
