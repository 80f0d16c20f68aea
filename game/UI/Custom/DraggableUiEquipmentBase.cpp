/*
 * Shows one item in a slot and runs the slot's short tweens. Setup stores the item and fills the
 * background, score and merge strip from it; UpdateProgress later refreshes the strip from that
 * same item. The merge and punch effects use the widget as tween id, the background scale effects
 * use the background image, so either group can be stopped without touching the other.
 */
#include "UI/Custom/DraggableUiEquipmentBase.h"

#include "Config/Config.h"
#include "GameCore/Stats/EquipmentData.h"
#include "UI/Custom/MergeProgress.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace {
constexpr float MERGE_PUNCH = 0.35f;
constexpr float MERGE_PUNCH_SECONDS = 0.4f;
constexpr float MERGE_FLASH_SECONDS = 0.2f;
constexpr float OPEN_SCALE = 1.6f;
constexpr float OPEN_SECONDS = 0.7f;
constexpr float SCALE_EFFECT_SECONDS = 0.2f;
// The icon's tint at rest; the merge flash goes to FLASH_TINT and ends here again.
constexpr eng::Color REST_TINT{0.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color FLASH_TINT{1.0f, 1.0f, 1.0f, 1.0f};

void SetActive(eng::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}
}  // namespace

void DraggableUiEquipmentBase::Inject(eng::DiContainer& container) { _config = container.Resolve<Config>(); }

void DraggableUiEquipmentBase::OnStart() {
    _rectTransform = gameObject()->GetComponent<eng::RectTransform>();
    _startScale = transform().localScale();
}

const eng::Sprite* DraggableUiEquipmentBase::BackgroundSprite(const ::EquipmentData* item) const {
    if (!_config) return nullptr;
    // Merge capacity is tested before level: a level 3 item with MaxMergeProgress 0 looks up -1,
    // with 5 it looks up 3.
    int key = !item ? 0 : (item->MaxMergeProgress() <= 0 ? -1 : item->Level());
    const auto& map = _config->EquipmentLevelToItemBGSpriteMap();
    auto it = map.find(key);
    // A key without an entry gives no sprite, and Setup then clears the background's sprite.
    return it == map.end() ? nullptr : it->second;
}

// Pure virtual in the class yet defined here, so an override has to call it by its qualified name.
void DraggableUiEquipmentBase::Setup(std::shared_ptr<::EquipmentData> equipmentData, int slotIndex) {
    _equipmentData = std::move(equipmentData);
    if (_settings.bg) _settings.bg->sprite = BackgroundSprite(_equipmentData.get());
    if (_equipmentData) {
        SetActive(_settings.mergeProgress, true);
        SetActive(_settings.powerScoreText, true);
        if (_settings.powerScoreText) _settings.powerScoreText->text = std::to_string(_equipmentData->PowerScore());
        if (_settings.mergeProgress) {
            // Capacity goes first because it rebuilds the points and resets them to unlit. With a
            // capacity of 0 or less it hides the strip again, and the SetProgress after it does
            // nothing.
            _settings.mergeProgress->SetCapacity(_equipmentData->MaxMergeProgress());
            _settings.mergeProgress->SetProgress(_equipmentData->CurrentMergeProgress(), false);
        }
    } else {
        SetActive(_settings.powerScoreText, false);
        SetActive(_settings.mergeProgress, false);
    }
    if (slotIndex >= 0) _slotIndex = slotIndex;
}

void DraggableUiEquipmentBase::UpdateProgress() {
    if (!_settings.mergeProgress) return;
    // The -1 also makes later SetProgress calls do nothing until a capacity above 0 is set.
    if (_equipmentData)
        _settings.mergeProgress->SetProgress(_equipmentData->CurrentMergeProgress(), true);
    else
        _settings.mergeProgress->SetCapacity(-1);
}

void DraggableUiEquipmentBase::PlayMergeEffect(std::function<void()> onComplete) {
    eng::Image* icon = _settings.icon;
    // An earlier effect cut short can leave the icon at an in-between scale; the new punch has to
    // start from 1.
    if (icon) icon->transform().SetLocalScale(glm::vec3(1.0f));
    eng::Tweens().Kill(this);
    // With no icon to animate, onComplete runs before this call returns, so a caller that waits
    // for it still goes on.
    if (!icon) {
        if (onComplete) onComplete();
        return;
    }
    eng::Sequence merge = eng::Tweens().NewSequence();
    // The punch fills 0 to 0.4 s; beside it the tint goes to white from 0 to 0.2 s and back to
    // rest from 0.2 to 0.4 s, so both end together.
    merge.Append(eng::tween::PunchScale(icon->transform(), glm::vec3(MERGE_PUNCH), MERGE_PUNCH_SECONDS, 1, 0.0f)
                     .SetEase(eng::Ease::InOutSine));
    merge.Join(eng::tween::Color(*icon, FLASH_TINT, MERGE_FLASH_SECONDS));
    merge.Insert(MERGE_FLASH_SECONDS, eng::tween::Color(*icon, REST_TINT, MERGE_FLASH_SECONDS));
    // The id lets the next effect cut this one short; the liveness check ties the sequence to the
    // slot's scene object.
    merge.SetId(this).SetLivenessCheck(eng::tween::AliveWhile(gameObject()));
    if (onComplete) merge.OnComplete(std::move(onComplete));
}

void DraggableUiEquipmentBase::PLayPunchEffects() {
    // Shares its id with PlayMergeEffect, so a merge effect still running is cut short and its
    // onComplete does not run.
    eng::Tweens().Kill(this);
    if (!_settings.icon) return;
    eng::Transform& icon = _settings.icon->transform();
    icon.SetLocalScale(glm::vec3(1.0f));
    eng::tween::PunchScale(icon, glm::vec3(MERGE_PUNCH), MERGE_PUNCH_SECONDS, 1, 0.0f)
        .SetEase(eng::Ease::InOutSine)
        .SetId(this);
}

void DraggableUiEquipmentBase::PlayOpenEffect(std::function<void()> onComplete) {
    if (_settings.chestParticleSystem) _settings.chestParticleSystem->Play(true);
    // With no icon there is no growth to wait for: the particles are stopped again and onComplete
    // runs at once.
    if (!_settings.icon) {
        if (_settings.chestParticleSystem) _settings.chestParticleSystem->Stop(true);
        if (onComplete) onComplete();
        return;
    }
    eng::Transform* icon = &_settings.icon->transform();
    eng::ParticleEffect* particles = _settings.chestParticleSystem;
    eng::Ref<eng::ParticleEffect> particlesRef(particles);
    eng::tween::Scale(*icon, OPEN_SCALE, OPEN_SECONDS)
        .SetEase(eng::Ease::OutQuad)
        .OnComplete([icon, particlesRef, onComplete = std::move(onComplete)] {
            // Scale and particles are put to rest before onComplete, so the caller's code finds
            // the slot ready to show something else.
            icon->SetLocalScale(glm::vec3(1.0f));
            if (particlesRef) particlesRef->Stop(true);
            if (onComplete) onComplete();
        });
}

void DraggableUiEquipmentBase::PlayParticleEffect() {
    if (_settings.particleSystem) _settings.particleSystem->Play(true);
}

// Jumps straight to the size that ScaleEffect reaches in 0.2 s and DeScaleEffect starts from.
void DraggableUiEquipmentBase::Scale() {
    if (_settings.bg) _settings.bg->transform().SetLocalScale(glm::vec3(SCALE_FACTOR));
}

void DraggableUiEquipmentBase::ScaleEffect() {
    // The previous background tween is stopped first, or two tweens would write the same scale.
    StopScaleEffect();
    if (!_settings.bg) return;
    eng::Transform& bg = _settings.bg->transform();
    bg.SetLocalScale(glm::vec3(1.0f));
    eng::tween::Scale(bg, SCALE_FACTOR, SCALE_EFFECT_SECONDS).SetEase(eng::Ease::InOutSine).SetId(_settings.bg);
}

void DraggableUiEquipmentBase::DeScaleEffect() {
    StopScaleEffect();
    if (!_settings.bg) return;
    eng::Transform& bg = _settings.bg->transform();
    // Starts from the full 1.4 even when the enlarge effect had got only part of the way.
    bg.SetLocalScale(glm::vec3(SCALE_FACTOR));
    eng::tween::Scale(bg, 1.0f, SCALE_EFFECT_SECONDS).SetEase(eng::Ease::InOutSine).SetId(_settings.bg);
}

// Leaves the background at the scale it had reached; both callers set a definite scale right
// after.
void DraggableUiEquipmentBase::StopScaleEffect() {
    if (_settings.bg) eng::Tweens().Kill(_settings.bg);
}
