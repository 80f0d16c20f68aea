/*
 * Binds the hero's screen calls to their mediator types and UI layers, keeping no state of its
 * own: whether a screen is open is asked of the UiManager.
 */
#include "GameCore/Player/PlayerScreens.h"

#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "UI/Windows/BattleWindow/BattleWindowMediator.h"

namespace PlayerScreens {

void ShowBattleWindow(UiManager& uiManager) { uiManager.ShowAdditional<BattleWindowMediator>(UiElementType::Window); }

void HideBattleWindow(UiManager& uiManager) { uiManager.HideAdditional<BattleWindowMediator>(); }

void ShowInventoryHudOnce(UiManager& uiManager) {
    if (!uiManager.IsOpened<EquipmentHudMediator>()) uiManager.ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
}

void HideInventoryHud(UiManager& uiManager) { uiManager.HideAdditional<EquipmentHudMediator>(); }

void OpenInventory(UiManager& uiManager) {
    ShowInventoryHudOnce(uiManager);
    EquipmentHudMediator* hud = uiManager.GetHud<EquipmentHudMediator>();
    // An open HUD can still have its inventory closed, so this is checked apart.
    if (hud && hud->IsClosed()) hud->OpenInventory();
}


}  // namespace PlayerScreens
