/*
 * Drops fixed tutorial loot and turns the first arrival into a tutorial prompt. DropLoot hands the
 * items to the inherited DropItem, whose callbacks lead to OnDropArrived; the flag set there keeps
 * later arrivals from prompting again.
 */
#include "BattleField/TutorEnemyView.h"

#include "BattleField/PauseType.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/BattleManager.h"
#include "SaveModels/SaveGameModel.h"
#include "Tutor/TutorUi.h"
#include "Tutor/TutorialStep.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "Utilites/OverrideSortingUtilite.h"
#include "engine/ui/Button.h"

void TutorEnemyView::DropLoot() {
    for (int i = 0; i < DROPS; ++i) {
        _lootData = std::make_shared<EquipmentData>(EquipmentType::Axe, 1, 0);
        // The callback holds an eng::Ref instead of a bare this, because the enemy may be gone by
        // the time an item arrives.
        DropItem(_lootData, [self = eng::Ref<TutorEnemyView>(this)] {
            if (TutorEnemyView* enemy = self.Get()) enemy->OnDropArrived();
        });
    }
}

void TutorEnemyView::OnDropArrived() {
    if (_save && _save->TutorialStepIndex == TutorialStep::PlayStage && !_isCollectedLoot) {
        if (_battleManager) _battleManager->SetPause(PauseType::Tutor, true);
        TutorUi* tutor = _uiManager ? _uiManager->ShowTutorUiObject(_save->TutorialStepIndex) : nullptr;
        EquipmentHudMediator* hud = _uiManager ? _uiManager->GetHud<EquipmentHudMediator>() : nullptr;
        if (eng::Button* button = hud ? hud->OpenCloseButton() : nullptr) {
            button->interactable = true;
            // Without an overlay there is nothing to point with; the button is still lifted.
            if (tutor) tutor->PointedHandCanvasObject(button->transform());
            OverrideSortingUtilite::AddOverrideSorting(&button->transform(), LIFTED_BUTTON_ORDER);
        }
    }
    // Set whatever the tutorial step is, so a first arrival outside PlayStage also uses up the
    // prompt.
    _isCollectedLoot = true;
}
