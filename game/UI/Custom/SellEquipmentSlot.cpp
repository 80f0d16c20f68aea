/*
 * Plays the feedback of a sale: a scale punch on the icon, if there is one, and the particles in
 * either case.
 */
#include "UI/Custom/SellEquipmentSlot.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

void SellEquipmentSlot::Baunce() {
    if (_settings.icon) {
        eng::Transform* icon = &_settings.icon->transform();
        // A bounce still running would pull the scale back to 1 midway through this one.
        eng::Tweens().Kill(icon);
        // The killed bounce may have stopped at an enlarged scale, and the new one must start from
        // 1.
        icon->SetLocalScale(glm::vec3(1.0f));
        eng::tween::PunchScale(*icon, {0.25f, 0.25f, 0.0f}, BOUNCE_SECONDS, 1, 0.0f)
            .SetEase(eng::Ease::InOutSine)
            .OnComplete([icon] { icon->SetLocalScale(glm::vec3(1.0f)); });
    }
    PlayParticle();
}

void SellEquipmentSlot::PlayParticle() {
    if (_settings.particleSystem) _settings.particleSystem->Play(true);
}
