#include "GameCore/Player/PlayerScreens.h"

// The two screens are built elsewhere; until their headers exist the hero opens none of them.
#if __has_include("UI/MVP/UiManager.h") && __has_include("UI/Windows/BattleWindow/BattleWindowMediator.h") && \
    __has_include("UI/Huds/EquipmentHud/EquipmentHudMediator.h")
#define PLAYER_SCREENS_AVAILABLE 1
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "UI/Windows/BattleWindow/BattleWindowMediator.h"
#endif

namespace PlayerScreens {

#ifdef PLAYER_SCREENS_AVAILABLE

void ShowBattleWindow(UiManager& uiManager) { uiManager.ShowAdditional<BattleWindowMediator>(UiElementType::Window); }

void HideBattleWindow(UiManager& uiManager) { uiManager.HideAdditional<BattleWindowMediator>(); }

void ShowInventoryHudOnce(UiManager& uiManager) {
    if (!uiManager.IsOpened<EquipmentHudMediator>()) uiManager.ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
}

void HideInventoryHud(UiManager& uiManager) { uiManager.HideAdditional<EquipmentHudMediator>(); }

void OpenInventory(UiManager& uiManager) {
    ShowInventoryHudOnce(uiManager);
    EquipmentHudMediator* hud = uiManager.GetHud<EquipmentHudMediator>();
    if (hud && hud->IsClosed()) hud->OpenInventory();
}

#else

void ShowBattleWindow(UiManager&) {}
void HideBattleWindow(UiManager&) {}
void ShowInventoryHudOnce(UiManager&) {}
void HideInventoryHud(UiManager&) {}
void OpenInventory(UiManager&) {}

#endif

}  // namespace PlayerScreens
