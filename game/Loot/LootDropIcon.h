#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace eng {
class DiContainer;
class ParticleEffect;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
}  // namespace eng
class Config;
class EquipmentData;

// An item's icon in the world: it jumps out of a barrel, chest or beaten enemy and rests on the
// ground with a glow, drawn among the battlefield's sprites by its depth, which it follows every
// frame. Made per drop from its template through the container, used for one jump, destroyed.
class LootDropIcon : public eng::Component {
public:
    // The template's own parts, not owned; any may be none.
    struct Settings {
        eng::SpriteRenderer* icon = nullptr;  // the item's picture
        eng::SpriteRenderer* bg = nullptr;    // the level background
        eng::SortingGroup* sortingGroup = nullptr;
        eng::ParticleEffect* glowParticle = nullptr;  // while resting on the ground
    };

    LootDropIcon() = default;
    explicit LootDropIcon(Settings settings) : _settings(settings) {}

    void Inject(eng::DiContainer& container) override;

    // Shows the item's picture on the background of its level, or the special one.
    void Setup(std::shared_ptr<::EquipmentData> equipmentData);
    // On plays the glow with its children; off stops it, its emission and what it already shows.
    void SetActiveGlow(bool isActive);
    // None before Setup.
    const std::shared_ptr<::EquipmentData>& EquipmentData() const { return _equipmentData; }

    void OnUpdate() override;

    // The background of an item's loot icons: key -1 of the world map for a special item, else its
    // level. A key the map lacks writes one error line and gives none.
    static const eng::Sprite* WorldBackground(const Config* config, const ::EquipmentData& item);

private:
    Settings _settings;
    Config* _config = nullptr;  // injected, the project's
    std::shared_ptr<::EquipmentData> _equipmentData;
};
