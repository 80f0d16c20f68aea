#pragma once

class UiManager;

// The screens the hero opens and closes: the battle window for the melee state, the inventory
// HUD for the melee state and the debug key. Kept in one place so that the hero's code meets the
// screen classes only here.
namespace PlayerScreens {

// Opens the battle window as a window.
void ShowBattleWindow(UiManager& uiManager);
void HideBattleWindow(UiManager& uiManager);
// Opens the inventory HUD as a HUD unless one is open already.
void ShowInventoryHudOnce(UiManager& uiManager);
void HideInventoryHud(UiManager& uiManager);
// Makes sure the inventory HUD is open, then opens the inventory when it is closed.
void OpenInventory(UiManager& uiManager);

}  // namespace PlayerScreens
