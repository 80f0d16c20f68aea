/*
 * Runs the scene's breakable loot from registration to reward. Initialize collects the drop
 * objects into one list, which stage switching and the tutorial start then search, and only
 * afterwards listens for presses. A press becomes a ray against the chest layer, and the barrel it
 * hits drops its loot; an item still in flight is handed to the hero when it lands. The item and
 * coin rolls stand apart from that path and depend on the saved location and stage, with the item
 * rolls also reading the configuration's drop table.
 */
#include "Managers/LootManager.h"

#include "BattleField/LevelView.h"
#include "BattleField/PauseType.h"
#include "BattleField/StaticDropItems/BarrelDropLoot.h"
#include "BattleField/StaticDropItems/BarrelTutorDropLoot.h"
#include "BattleField/StaticDropItems/StaticDropObjectBase.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/BattleManager.h"
#include "Managers/InputManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/SceneObjectsHolder.h"
#include "Tutor/TutorUi.h"
#include "Tutor/TutorialStep.h"
#include "UI/MVP/UiManager.h"
#include "Utilites/ListExtensions.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Added to the barrel's world position, so the tutorial hand points one unit above its origin.
constexpr glm::vec3 TUTOR_HAND_ABOVE_BARREL{0.0f, 1.0f, 0.0f};
constexpr int COINS_PER_STEP = 10;
constexpr float COINS_UPPER_POWER = 1.5f;
}  // namespace

LootManager::LootManager() = default;

LootManager::~LootManager() = default;

void LootManager::Inject(eng::DiContainer& container) {
    _config = container.Resolve<Config>();
    _playerController = container.Resolve<PlayerController>();
    _save = container.Resolve<SaveGameModel>();
    _inputManager = container.Resolve<InputManager>();
    _sceneObjectsHolder = container.Resolve<SceneObjectsHolder>();
    _battleManager = container.Resolve<BattleManager>();
    _uiManager = container.Resolve<UiManager>();
}

void LootManager::Initialize() {
    if (_sceneObjectsHolder) {
        const std::vector<LevelView*>& views = _sceneObjectsHolder->LocationLevelViews();
        // Entry 0 is never played.
        for (std::size_t i = 1; i < views.size(); ++i) {
            LevelView* view = views[i];
            if (!view || !view->DropObjects) continue;
            for (eng::Transform* child : view->DropObjects->children()) {
                auto* drop = child->gameObject()->GetComponent<StaticDropObjectBase>();
                if (!drop) {
                    eng::LogError("Drop object {0} of stage {1} has no StaticDropObjectBase", child->gameObject()->name,
                                  view->LevelIndex);
                    continue;
                }
                // Despite its name this holds the view's LevelIndex, and
                // EnableDropObjectsByLocationIndex is given the saved StageIndex to compare with
                // it. All three have to use the same numbering for a stage to show its objects.
                drop->LocationIndex = view->LevelIndex;
                drop->CloseObject();
                _staticDropObjects.emplace_back(drop);
            }
        }
    }
    // An unregistered layer leaves the mask at 0, which OnClickHandler takes as "no taps". A
    // registered one becomes a single bit: layer 8 gives 256.
    const int layer = eng::Layers::NameToLayer(CHEST_LAYER);
    if (layer < 0)
        eng::LogError("The physics layer \"{0}\" is not registered: no barrel can be tapped", CHEST_LAYER);
    else
        _chestLayerMask = 1 << layer;

    // Needs the list filled above. Without a save record the objects of stage 1 are shown.
    EnableDropObjectsByLocationIndex(_save ? _save->StageIndex : 1);
    // Comes after the stage's objects are shown and reads the same list to find its barrel.
    // StartTutorial dereferences the save record unchecked, so the test for it here is its
    // precondition.
    if (_save && _save->TutorialStepIndex == TutorialStep::Pending) StartTutorial();
    if (_inputManager) _inputManager->OnInputDown.Add(this, &LootManager::OnClickHandler);
    _isAttached = true;
}

void LootManager::Dispose() {
    if (!_isAttached) return;
    _isAttached = false;
    if (_inputManager) _inputManager->OnInputDown.Remove(this, &LootManager::OnClickHandler);
    // The barrel may have been destroyed with the scene by now, in which case the Ref reads as
    // none and there is nothing to detach from.
    if (BarrelTutorDropLoot* barrel = _barrelTutor.Get()) barrel->OnOpen.Remove(this, &LootManager::OnTutorBarrelDropLoot);
    _barrelTutor.Reset();
}

void LootManager::EnableDropObjectsByLocationIndex(int locationIndex) {
    const bool tutorialOff = !_save || _save->TutorialStepIndex == TutorialStep::Off;
    for (const eng::Ref<StaticDropObjectBase>& ref : _staticDropObjects) {
        StaticDropObjectBase* drop = ref.Get();
        if (!drop) continue;
        // Skipping the tutorial barrel leaves both its open state and its visibility alone,
        // whichever stage is asked for.
        if (!tutorialOff && dynamic_cast<BarrelTutorDropLoot*>(drop)) continue;
        drop->CloseObject();
        drop->gameObject()->SetActive(drop->LocationIndex == locationIndex);
    }
}

// ---- the tutorial's first step -------------------------------------------------------------

void LootManager::StartTutorial() {
    BarrelTutorDropLoot* barrel = nullptr;
    // The first match ends the search and stays in barrel. A destroyed object yields a null
    // pointer, which dynamic_cast passes on as null, so it is simply stepped over.
    for (const eng::Ref<StaticDropObjectBase>& ref : _staticDropObjects)
        if ((barrel = dynamic_cast<BarrelTutorDropLoot*>(ref.Get()))) break;
    // The hand would have nothing to point at, and nothing would lead on to the next step.
    if (!barrel) {
        eng::LogError("No tutorial barrel among the drop objects; the tutorial does not start");
        return;
    }
    // The step is set before the screen is requested, because ShowTutorUiObject is given the step
    // just stored. Together with the pause below it also makes IsTappingTutorBarrel true, which
    // lets the next press through to the barrel.
    TutorialStep::Set(*_save, TutorialStep::TapBarrel);
    if (_battleManager) _battleManager->SetPause(PauseType::Tutor, true);
    TutorUi* tutor = _uiManager ? _uiManager->ShowTutorUiObject(_save->TutorialStepIndex) : nullptr;
    _barrelTutor.Reset(barrel);
    barrel->OnOpen.Add(this, &LootManager::OnTutorBarrelDropLoot);
    if (tutor) tutor->PointedHandWorldObject(barrel->transform().position() + TUTOR_HAND_ABOVE_BARREL);
}

void LootManager::OnTutorBarrelDropLoot() {
    // Moving past TapBarrel makes IsTappingTutorBarrel false, so later presses go through the
    // usual UI and pause checks again.
    if (_save) TutorialStep::Set(*_save, _save->TutorialStepIndex + 1);
    if (BarrelTutorDropLoot* barrel = _barrelTutor.Get()) barrel->OnOpen.Remove(this, &LootManager::OnTutorBarrelDropLoot);
    if (_uiManager) _uiManager->CloseTutorUiObject();
}

// ---- taps ----------------------------------------------------------------------------------

bool LootManager::IsTappingTutorBarrel() const {
    return _battleManager && _battleManager->IsPausedByType(PauseType::Tutor) && _save &&
           _save->TutorialStepIndex == TutorialStep::TapBarrel;
}

void LootManager::OnClickHandler(glm::vec2 position) {
    // The tutorial's barrel is tapped through its overlay and during the start-up pause; at the
    // tutorial's later steps a press on its screens opens nothing behind them.
    if (!IsTappingTutorBarrel()) {
        // True means the point is free of the UI canvas's elements.
        if (_inputManager && !_inputManager->IsPointerOverUIObject(position)) return;
        if (_battleManager && (_battleManager->IsPausedByType(PauseType::LevelEndReached) ||
                               _battleManager->IsPausedByType(PauseType::InventoryOpen)))
            return;
    }
    eng::Camera* camera = _sceneObjectsHolder ? _sceneObjectsHolder->Camera() : nullptr;
    // A zero mask would match no layer, so the cast is skipped altogether.
    if (!camera || !_chestLayerMask) return;
    const eng::Ray ray = camera->ScreenPointToRay(glm::vec3(position, 0.0f));
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(ray.origin, ray.direction, hit, eng::Physics::INFINITE_DISTANCE, _chestLayerMask))
        return;
    // A chest on the layer takes the tap and does nothing with it.
    auto* barrel = hit.object ? hit.object->GetComponent<BarrelDropLoot>() : nullptr;
    // An opened barrel ignores further taps, which keeps one barrel from paying out twice.
    if (!barrel || barrel->IsOpened()) return;

    barrel->DropLoot();
    // The drop has to run first, since only then is it known whether an item is on its way. With
    // none in flight there is nothing to wait for, and no handler is added.
    if (!barrel->HasItemInFlight()) return;
    const void* token = barrel->StoreHandlerToken();
    // The handler runs later, when the barrel may be gone, so it holds a Ref that can be checked
    // instead of the raw pointer.
    eng::Ref<BarrelDropLoot> barrelRef(barrel);
    PlayerController* hero = _playerController;
    // The handler does not capture this manager and Dispose does not remove it, so an item landing
    // after Dispose still goes to the hero. It takes itself off by the token it was added with, so
    // it stores a single item.
    barrel->OnLootDropped.Add(token, [barrelRef, token, hero](std::shared_ptr<EquipmentData> item) {
        if (BarrelDropLoot* b = barrelRef.Get()) b->OnLootDropped.Remove(token);
        // With the inventory full the item is lost.
        if (hero) hero->SetInventoryEquipment(std::move(item));
    });
}

// ---- loot rolls ----------------------------------------------------------------------------

std::vector<LevelDropData> LootManager::GetActualLootRange(bool isSpecial) const {
    std::vector<LevelDropData> rows;
    if (!_config || !_save) return rows;
    const PoolType pool = isSpecial ? PoolType::Rare : PoolType::Ordinary;
    // The table's LevelIndex is matched with the saved LocationIndex, while StageIndex matches its
    // namesake.
    for (const LevelDropData& row : _config->LevelDropData())
        if (row.StageIndex == _save->StageIndex && row.LevelIndex == _save->LocationIndex && row.PoolType == pool)
            rows.push_back(row);
    return rows;
}

// Each item is drawn by repeated attempts, and a candidate is rejected when its kind is already in
// the result. Pool and row are rolled afresh on every attempt, so a rejected Rare candidate may be
// followed by an Ordinary one.
std::vector<std::shared_ptr<EquipmentData>> LootManager::GetLootData(int count, int isSpecialPercent) {
    const int percent = std::clamp(isSpecialPercent, 0, 100);
    std::vector<std::shared_ptr<EquipmentData>> result;
    for (int item = 0; item < count; ++item) {
        std::shared_ptr<EquipmentData> taken;
        for (int attempt = 1; attempt <= MAX_LOOT_ATTEMPTS && !taken; ++attempt) {
            // The upper bound is excluded: 30 percent accepts rolls 0 to 29, 0 accepts none and
            // 100 accepts all.
            const bool special = eng::Rng().Range(0, 100) < percent;
            std::vector<LevelDropData> rows = GetActualLootRange(special);
            if (rows.empty()) rows = GetActualLootRange(!special);
            if (rows.empty()) {
                eng::LogError("No loot rows for location {0} stage {1}", _save ? _save->LocationIndex : 0,
                              _save ? _save->StageIndex : 0);
                return result;
            }
            const LevelDropData row = ListExtensions::GetRandomElement(rows);
            auto candidate = std::make_shared<EquipmentData>(row.EquipmentType, row.EquipmentLevel, 0);
            // This bound ends the loop when the rows hold too few kinds. With two kinds and three
            // items asked for, the third is rejected 50 times and the 51st candidate is kept as a
            // duplicate.
            if (attempt == MAX_LOOT_ATTEMPTS) {
                eng::LogError("Too many attempts to get loot data, breaking loop.");
                taken = std::move(candidate);
                break;
            }
            // Only the kind is compared, so the same kind at another level still counts as a
            // duplicate.
            const bool kindTaken = std::any_of(result.begin(), result.end(), [&](const auto& held) {
                return held->EquipmentType() == candidate->EquipmentType();
            });
            if (!kindTaken) taken = std::move(candidate);
        }
        // The pointer is set here, since the last attempt takes its candidate unconditionally.
        result.push_back(std::move(taken));
    }
    return result;
}

int LootManager::GetCoinsAmount() const {
    // Stored indexes are outside input: the sum is made where it cannot overflow.
    const std::int64_t location = _save ? _save->LocationIndex : 1;
    const std::int64_t stage = _save ? _save->StageIndex : 1;
    // Location 2, stage 1 gives n = 2 x 3 + 1 - 3 = 4. The upper bound is then 4^1.5 = 8, so the
    // roll is 4 to 7 and the barrel pays 40 to 70 coins.
    const int n = static_cast<int>(std::clamp<std::int64_t>(location * 3 + stage - 3, 1, MAX_COINS_STEP));
    const float power = std::pow(static_cast<float>(n), COINS_UPPER_POWER);
    // Rounding to the nearest whole number, where a plain cast would cut the fraction: n = 2 gives
    // 2.83 and an upper bound of 3, not 2.
    const int upper = static_cast<int>(std::nearbyint(power));
    return COINS_PER_STEP * eng::Rng().Range(n, upper);
}
