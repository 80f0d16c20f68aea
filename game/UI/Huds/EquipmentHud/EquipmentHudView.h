#pragma once

#include "GameCore/Stats/EquipmentSlot.h"
#include "UI/Huds/EquipmentHud/EquipmentHudInputEnum.h"
#include "UI/Huds/EquipmentHud/EquipmentHudModel.h"
#include "UI/MVP/BaseHudWithModel.h"
#include "engine/core/Event.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

namespace eng {
class Button;
class DiContainer;
class Image;
class RectTransform;
class Slider;
class Template;
class Text;
class Transform;
struct Sprite;
}  // namespace eng
class CameraManager;
class EquipmentData;
class PlayerEquipmentSlotView;
class PlayerInventorySlotView;
class StatUiView;

// The inventory screen's view: renders an EquipmentHudModel on every notification, slides the
// screen open and closed (switching the camera with it), reports the chest button and the ends of
// its animations, and hands out the transforms that item flights and the tutorial aim at.
// One per scene, reused by every opening. Its slide tweens are tagged with the view.
class EquipmentHudView : public BaseHudWithModel<EquipmentHudModel, EquipmentHudInputEnum> {
public:
    static constexpr int INVENTORY_CELLS = SaveGameModel::InventoryCapacity;
    static constexpr float SLIDE_SECONDS = 0.35f;
    // Anchored positions of the closed screen; open, every holder rests at 0.
    static constexpr float DOWN_PART_CLOSED_Y = -1000.0f;
    static constexpr float HOLDER_CLOSED_X = 500.0f;  // holder 0 goes left, holder 1 right
    static constexpr float CHEST_PUNCH = 0.7f;
    static constexpr float CHEST_PUNCH_SECONDS = 0.35f;

    // The serialized fields; the view's own content, not owned. Any may be none.
    struct Settings {
        // One widget per slot: right arm, left arm, body.
        std::vector<PlayerEquipmentSlotView*> playerEquipment;
        // Slide sideways: index 0 to the left, index 1 to the right.
        std::array<eng::RectTransform*, 2> playerEquipmentIconsHolder{};
        eng::Template* playerEquipmentPrefab = nullptr;  // one inventory cell; its root carries the widget
        eng::Transform* inventoryParent = nullptr;       // parent of the cells
        // The cells' grid under inventoryParent: columns, and the step between cell centres in
        // pixels (x to the right, y downwards) from the first row's middle.
        int inventoryColumns = 3;
        glm::vec2 inventoryCellStep{220.0f, 220.0f};
        PlayerInventorySlotView* draggedSlot = nullptr;  // the drag widget under the finger
        std::vector<StatUiView*> statViews;              // the hero's rows
        std::vector<StatUiView*> draggedSlotStatViews;   // the dragged item's rows
        eng::Text* draggedSlotNameText = nullptr;
        eng::Button* openCloseButton = nullptr;
        std::array<const eng::Sprite*, 2> openCloseButtonIcons{};  // chest closed, chest open
        eng::Image* openCloseButtonImage = nullptr;                // the chest icon, fly target of items
        eng::RectTransform* downPartHolder = nullptr;              // cells, sell slot, stats
        eng::Image* fullIcon = nullptr;
        eng::Text* newItemsCounterText = nullptr;  // its parent object is the badge
        eng::Slider* healthSlider = nullptr;
        eng::Text* healthText = nullptr;
        eng::Transform* healthHolder = nullptr;
    };

    // The open slide has ended and the new-item marks are shown. Handlers may close the screen.
    eng::Event<> OnOpenAnimationComplete;
    // The close slide has ended.
    eng::Event<> OnCloseAnimationComplete;
    // The application goes to the background or quits while the view is shown; raised before
    // anything else of the view's callback, so a handler can put a dragged item back.
    eng::Event<> OnApplicationLeaving;

    EquipmentHudView() = default;
    explicit EquipmentHudView(Settings settings) : _settings(std::move(settings)) {}

    void Inject(eng::DiContainer& container) override;

    // The drag widget's item; none without one.
    std::shared_ptr<EquipmentData> DraggedSlotEquipmentData() const;
    eng::Transform* ChestIcon() const;
    eng::Button* OpenCloseButton() const { return _settings.openCloseButton; }
    // The first equipment widget of the left arm; none without one.
    eng::Transform* LeftArmTransform() const;
    eng::Transform* DraggedSlotTransform() const;
    // None for an index without a cell (the cells are made at the first showing).
    eng::Transform* GetInventorySlotTransform(int index) const;
    eng::RectTransform* GetPlayerEquipmentIconsTransform(EquipmentSlot slot) const;
    eng::RectTransform* GetPlayerInventoryIconTransform(int index) const;
    // The cell widget at index; none when there is none.
    PlayerInventorySlotView* InventorySlot(int index) const;
    // The first equipment widget of the slot; none when there is none.
    PlayerEquipmentSlotView* EquipmentSlotView(EquipmentSlot slot) const;

    void SetActiveDragSlot(bool isActive);
    // Only x and y are used: the drag widget's anchored position.
    void SetDragSlotPosition(const glm::vec3& position);
    void PunchChestIcon();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnModelChanged(EquipmentHudModel& model) override;

private:
    void CreateInventorySlots();
    void RenderOpenClose(const EquipmentHudModel& model);
    void PlayOpen();
    void PlayClose();
    // Moves one anchored axis of a holder, tagged with the view; onComplete may be empty.
    void Slide(eng::RectTransform* holder, int axis, float end, std::function<void()> onComplete);
    void OnOpenSlideComplete();
    void OnCloseSlideComplete();
    void SetButtonInteractable(bool value);
    void RenderDraggedStats(const EquipmentHudModel& model);

    Settings _settings;
    std::vector<PlayerInventorySlotView*> _currentInvenventorySlots;  // children of inventoryParent
    bool _slotsCreated = false;
    eng::RectTransform* _draggedSlotRectTransform = nullptr;  // taken on enabling
    eng::DiContainer* _container = nullptr;                   // the scene's, not owned
    CameraManager* _cameraManager = nullptr;                  // the scene's, not owned; may be none
    bool _isClosed = true;                                    // the state last rendered
};
