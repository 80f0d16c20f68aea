#pragma once

#include "BattleField/StaticDropItems/StaticDropObjectBase.h"
#include "engine/core/Routine.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

// A chest that opens by itself when the hero comes within 8 units or walks past it, paused or
// not. Opening pauses the battle (ChestOpen) and drops three items that land in a row across the
// hero's way and fly to the inventory; when the first arrives the chest pops and shrinks away,
// and the pause is lifted. Its scale tweens are tagged with the chest.
//
// Closing it while it opens (the stage starting anew) ends that opening: its tweens and its drop
// routine stop, and the pause it still holds is lifted. Items already on their way are still
// stored when they arrive, but no longer touch the chest.
class ChestDropLoot : public StaticDropObjectBase {
public:
    static constexpr float DROP_ICONS_SPACE = 1.1f;    // world units between landed items
    static constexpr float OPEN_DISTANCE = 8.0f;       // world units from the hero's body
    static constexpr int ITEM_COUNT = 3;
    static constexpr int SPECIAL_PERCENT = 20;
    static constexpr float LANDING_AHEAD = 6.0f;       // world units ahead of the hero
    static constexpr float DROP_INTERVAL = 0.25f;      // seconds between items
    static constexpr float FLIGHT_START_HEIGHT = 1.0f;

    ChestDropLoot() = default;
    // openChestParticleSystem: the effect shown while the chest is closed; not owned, may be none.
    ChestDropLoot(Settings settings, eng::ParticleEffect* openChestParticleSystem)
        : StaticDropObjectBase(settings), _openChestParticleSystem(openChestParticleSystem) {}

    void DropLoot() override;
    void OpenObject() override;
    void CloseObject() override;

    void OnCreate() override;
    void OnUpdate() override;

    // Its local scale when closed.
    glm::vec3 BaseScale() const { return _baseScale; }

private:
    using DropComplete = std::function<void(glm::vec3, std::shared_ptr<EquipmentData>)>;

    eng::Routine StartDropLootCoroutine(std::vector<std::shared_ptr<EquipmentData>> equipmentsData,
                                        DropComplete onDropComplete);
    // opening: the one that dropped the item; a later one is not shrunk by its arrival.
    void StartFlyLootToInventory(const std::shared_ptr<EquipmentData>& equipData, glm::vec3 endPosition,
                                 int opening);
    // The pop and shrink; at its end the chest hides and lifts its pause.
    void StartCloseAnimation();
    void ReleasePause();
    // Taken once, from the chest as the scene made it.
    void TakeBaseScale();

    eng::ParticleEffect* _openChestParticleSystem = nullptr;
    glm::vec3 _baseScale{1.0f};
    bool _hasBaseScale = false;
    bool _holdsPause = false;  // this opening set ChestOpen and has not lifted it
    int _opening = 0;          // changes with every closing
};
