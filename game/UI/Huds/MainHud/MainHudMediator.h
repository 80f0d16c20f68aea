#pragma once

#include "UI/Huds/MainHud/MainHudInputEnum.h"
#include "UI/Huds/MainHud/MainHudModel.h"
#include "UI/Huds/MainHud/MainHudView.h"
#include "UI/MVP/Mediator.h"

#include <any>
#include <memory>

namespace eng {
class DiContainer;
class Transform;
}  // namespace eng
class BattleManager;
class PlayerController;
class SaveGameModel;
class SceneObjectsHolder;
class Timer;
class UiManager;

// The main HUD's presenter: fills its model from the record, the battle's progress and the
// scene's stages on every frame and every coin change, and flashes the view when the hero is
// hit. Opened on the Hud layer at the start of every game scene, closed when the run ends.
class MainHudMediator : public Mediator<MainHudView> {
public:
    void Inject(eng::DiContainer& container) override;

    // Where flying coins land; none without a view.
    eng::Transform* CoinsIconTransform() const;
    // Timer::OnTick handler.
    void Update();
    // Copies the five values into the model and notifies the view.
    void UpdateModel();
    // None before the first Show.
    const MainHudModel* Model() const { return _model.get(); }

protected:
    void Show() override;
    void Hide() override;

private:
    void OnPlayerDamageTaken(float damage, bool isMelee);
    // EquipmentButton opens the inventory HUD; no button of the view reports it.
    void OnInputReceived(MainHudInputEnum input, std::any argument);

    std::shared_ptr<MainHudModel> _model;
    // Injected; the scopes outlive the mediator. Any may be none.
    UiManager* _uiManager = nullptr;
    SaveGameModel* _save = nullptr;
    BattleManager* _battleManager = nullptr;
    Timer* _timer = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;
    PlayerController* _playerController = nullptr;
};
