/*
 * Swaps the inventory HUD for the battle window while the hero fights in melee, and swaps them
 * back on leaving. Enter halts the hero and turns it to the enemy before it touches the UI, so
 * that part also happens without a UiManager; Exit likewise resets the look target in either case.
 */
#include "State/PlayerStateMachine/PlayerStateMeleeAttack.h"

#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerScreens.h"
#include "GameCore/Player/PlayerView.h"
#include "UI/MVP/UiManager.h"
#include "engine/di/DiContainer.h"

void PlayerStateMeleeAttack::Inject(eng::DiContainer& container) { _uiManager = container.Resolve<UiManager>(); }

void PlayerStateMeleeAttack::Enter() {
    PlayerController* hero = MachineObject;
    if (hero->PlayerView()) hero->PlayerView()->EnableStop(true);
    hero->StartIdleAnimation();
    hero->LookToEnemy();
    if (!_uiManager) return;
    PlayerScreens::ShowBattleWindow(*_uiManager);
    PlayerScreens::HideInventoryHud(*_uiManager);
}

void PlayerStateMeleeAttack::Exit() {
    if (_uiManager) {
        PlayerScreens::HideBattleWindow(*_uiManager);
        // Loot flights may have opened the inventory HUD meanwhile; one is enough.
        PlayerScreens::ShowInventoryHudOnce(*_uiManager);
    }
    MachineObject->ResetLookToTarget();
}
