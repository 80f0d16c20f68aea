#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <utility>

namespace eng {
class DiContainer;
class Image;
class ParticleEffect;
class RectTransform;
class Text;
struct Sprite;
}  // namespace eng
class Config;
class EquipmentData;
class MergeProgress;

// An item slot of the inventory screen: an equipment slot, an inventory cell or the drag widget.
// It shows the item it is given (background by level, icon, power score, merge points) and plays
// short effects; it decides nothing about items. Tweens tagged with the widget drive its icon,
// those tagged with the background image drive the background.
class DraggableUiEquipmentBase : public eng::Component {
public:
    // Background scale of the enlarge effects.
    static constexpr float SCALE_FACTOR = 1.4f;

    // The serialized fields; the widget's own content, not owned, any may be none.
    struct Settings {
        eng::Image* icon = nullptr;
        eng::Image* bg = nullptr;
        eng::Text* powerScoreText = nullptr;
        eng::ParticleEffect* particleSystem = nullptr;       // PlayParticleEffect
        eng::ParticleEffect* chestParticleSystem = nullptr;  // PlayOpenEffect
        MergeProgress* mergeProgress = nullptr;
    };

    DraggableUiEquipmentBase() = default;
    explicit DraggableUiEquipmentBase(const Settings& settings) : _settings(settings) {}

    void Inject(eng::DiContainer& container) override;
    void OnStart() override;

    // Taken on start; may be none before.
    eng::RectTransform* RectTransform() const { return _rectTransform; }
    void RectTransform(eng::RectTransform* value) { _rectTransform = value; }
    // The item shown; none for an empty slot.
    const std::shared_ptr<::EquipmentData>& EquipmentData() const { return _equipmentData; }
    void EquipmentData(std::shared_ptr<::EquipmentData> value) { _equipmentData = std::move(value); }
    // The cell index of an inventory cell, the list position of an equipment slot.
    int SlotIndex() const { return _slotIndex; }
    void SlotIndex(int value) { _slotIndex = value; }

    // Shows the item (none: the empty look). A slotIndex of 0 or more becomes SlotIndex; a
    // negative one keeps it. The kinds call this first.
    virtual void Setup(std::shared_ptr<::EquipmentData> equipmentData, int slotIndex) = 0;

    // After a merge: the newest point pops; without an item the strip hides.
    void UpdateProgress();
    // Icon pop and flash; onComplete (may be empty) runs when it ends, never when it is cut short.
    void PlayMergeEffect(std::function<void()> onComplete);
    void PLayPunchEffects();
    // The chest particles play while the icon grows; then the icon is back at scale 1.
    void PlayOpenEffect(std::function<void()> onComplete);
    void PlayParticleEffect();
    void Scale();
    void ScaleEffect();
    void DeScaleEffect();
    void StopScaleEffect();

protected:
    const Settings& settings() const { return _settings; }
    // May be none when the scope has no Config.
    const Config* config() const { return _config; }
    // The background for an item (-1: cannot merge, else its level) or an empty slot (0).
    const eng::Sprite* BackgroundSprite(const ::EquipmentData* item) const;

private:
    Settings _settings;
    eng::RectTransform* _rectTransform = nullptr;
    std::shared_ptr<::EquipmentData> _equipmentData;
    int _slotIndex = 0;
    glm::vec3 _startScale{1.0f};
    const Config* _config = nullptr;  // the project's, not owned
};
