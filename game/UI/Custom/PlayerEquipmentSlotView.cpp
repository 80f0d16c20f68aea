/*
 * Draws one slot of the hero's equipment and switches its back light. Setup passes the item to the
 * base class, then picks background and icon from the config, while SetActiveBackLight works on
 * the same background image and on the light. Each tween is tagged with the image it colours, so
 * the next switch can kill it first.
 */
#include "UI/Custom/PlayerEquipmentSlotView.h"

#include "Config/Config.h"
#include "GameCore/Stats/EquipmentData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr eng::Color OPAQUE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color EMPTY_SLOT_TINT{1.0f, 1.0f, 1.0f, 0.5f};
// The light's fade-in starts from this tint, and an empty slot's background fades down to it.
constexpr eng::Color DIMMED{1.0f, 1.0f, 1.0f, 0.65f};

// "ArmR, ArmL": the log line names the slots, not the container.
std::string SlotList(const std::vector<EquipmentSlot>* slots) {
    std::string out;
    // The mismatch log is also reached by an item with no slot list, which yields an empty string
    // here.
    if (!slots) return out;
    for (EquipmentSlot slot : *slots) {
        if (!out.empty()) out += ", ";
        out += ToString(slot);
    }
    return out;
}
}  // namespace

bool PlayerEquipmentSlotView::IsActiveBackLight() const {
    return _backLightBG && _backLightBG->gameObject()->activeSelf();
}

void PlayerEquipmentSlotView::Setup(std::shared_ptr<::EquipmentData> equipmentData, int slotIndex) {
    DraggableUiEquipmentBase::Setup(equipmentData, slotIndex);
    const ::EquipmentData* item = equipmentData.get();
    eng::Image* bg = settings().bg;
    eng::Image* icon = settings().icon;
    const Config* cfg = config();

    if (bg) {
        if (item) {
            bg->sprite = BackgroundSprite(item);
            bg->color = OPAQUE;
        } else {
            bg->sprite = cfg ? cfg->EmptyPlayerEquipmentSlotBg() : nullptr;
            bg->color = EMPTY_SLOT_TINT;
        }
    }

    if (!item) {
        if (icon && cfg) {
            const auto& icons = cfg->PlayerEquipmentEmptySlotIcons();
            auto it = icons.find(_equipmentSlot);
            // A slot without an entry gets no sprite, so the icon of the item that was here before
            // does not stay.
            icon->sprite = it == icons.end() ? nullptr : it->second;
        }
        return;
    }
    const std::vector<::EquipmentSlot>* slots = item->EquipmentSlots();
    // A missing list counts as a mismatch; an item listing ArmR and ArmL passes in either arm.
    bool fits = slots && std::find(slots->begin(), slots->end(), _equipmentSlot) != slots->end();
    if (!fits) {
        eng::LogError("Equipment type mismatch: expected {0}, got {1}", ToString(_equipmentSlot), SlotList(slots));
        return;
    }
    if (icon && cfg) icon->sprite = cfg->GetEquipmentIcon(item->Id());
}

void PlayerEquipmentSlotView::SetActiveBackLight(bool isActive, bool withAnimation) {
    eng::Image* bg = settings().bg;
    // Both tweens go before any colour is written, because a running one would keep writing over
    // it.
    eng::Tweens().Kill(_backLightBG);
    eng::Tweens().Kill(bg);

    if (isActive) {
        if (!_backLightBG) return;
        _backLightBG->gameObject()->SetActive(true);
        if (withAnimation) {
            _backLightBG->color = DIMMED;
            eng::tween::Color(*_backLightBG, OPAQUE, BACK_LIGHT_SECONDS)
                .SetEase(eng::Ease::OutSine)
                .SetId(_backLightBG);
        } else {
            _backLightBG->color = OPAQUE;
        }
        return;
    }

    if (_backLightBG) _backLightBG->gameObject()->SetActive(false);
    if (!bg) return;
    bg->gameObject()->SetActive(true);
    // A filled slot returns to full opacity at once; an empty one changes colour only when
    // animated, from alpha 1 to 0.65.
    if (EquipmentData()) {
        bg->color = OPAQUE;
    } else if (withAnimation) {
        bg->color = OPAQUE;
        eng::tween::Color(*bg, DIMMED, BACK_LIGHT_SECONDS).SetEase(eng::Ease::OutSine).SetId(bg);
    }
}
