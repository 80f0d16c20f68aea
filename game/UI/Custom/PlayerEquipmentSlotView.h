#pragma once

#include "GameCore/Stats/EquipmentSlot.h"
#include "UI/Custom/DraggableUiEquipmentBase.h"

// The widget of one of the hero's equipment slots: the item or the slot's empty icon, and a back
// light that marks the slot as a place the dragged item fits. Back-light tweens are tagged with
// the back-light image.
class PlayerEquipmentSlotView : public DraggableUiEquipmentBase {
public:
    static constexpr float BACK_LIGHT_SECONDS = 0.35f;

    // The serialized fields; the widget's own content, not owned, any image may be none.
    struct Settings : DraggableUiEquipmentBase::Settings {
        ::EquipmentSlot equipmentSlot = ::EquipmentSlot::ArmR;
        eng::Image* backLightBG = nullptr;
    };

    PlayerEquipmentSlotView() = default;
    explicit PlayerEquipmentSlotView(const Settings& settings)
        : DraggableUiEquipmentBase(settings),
          _equipmentSlot(settings.equipmentSlot),
          _backLightBG(settings.backLightBG) {}

    ::EquipmentSlot EquipmentSlot() const { return _equipmentSlot; }
    // The back light's object is active.
    bool IsActiveBackLight() const;

    // An item that does not list the widget's slot keeps the previous icon and is logged.
    void Setup(std::shared_ptr<::EquipmentData> equipmentData, int slotIndex) override;
    // Lights the slot up or turns the light off; animated, the light fades in, or an empty slot's
    // background fades down.
    void SetActiveBackLight(bool isActive, bool withAnimation);

private:
    ::EquipmentSlot _equipmentSlot = ::EquipmentSlot::ArmR;
    eng::Image* _backLightBG = nullptr;
};
