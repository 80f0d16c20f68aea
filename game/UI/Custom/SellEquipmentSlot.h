#pragma once

#include "engine/core/Component.h"

namespace eng {
class Image;
class ParticleEffect;
}  // namespace eng

// The sell drop target of the inventory screen; it only plays the sale's feedback.
class SellEquipmentSlot : public eng::Component {
public:
    static constexpr float BOUNCE_SECONDS = 0.35f;

    // The serialized fields; the widget's own content, not owned, either may be none.
    struct Settings {
        eng::ParticleEffect* particleSystem = nullptr;
        eng::Image* icon = nullptr;
    };

    SellEquipmentSlot() = default;
    explicit SellEquipmentSlot(const Settings& settings) : _settings(settings) {}

    // The icon bounces (a bounce still running starts over) and the particles play.
    void Baunce();
    void PlayParticle();

private:
    Settings _settings;
};
