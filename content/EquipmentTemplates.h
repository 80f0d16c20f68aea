#pragma once

// Registers the object layer "PlayerCharacter" of the hero's far item copies, and the visual
// template of every item of the configuration's equipment table (Config::EQUIPMENT_PREFABS_PATH
// followed by the item id): a FarWeaponItem root with the item's parts as direct children, tinted
// by level. Must run before the configuration asset loads, which looks the templates up.
void RegisterEquipmentTemplates();
