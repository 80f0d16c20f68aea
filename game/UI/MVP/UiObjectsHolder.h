#pragma once

#include "UI/MVP/IHud.h"
#include "UI/MVP/UiElementType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {
class Canvas;
class Transform;
}  // namespace eng

// The game scene's UI canvas, the roots of the three screen layers, the fly-icon and tutorial
// parents, and the registry of live views (one per view class). All references are scene
// content, not owned.
class UiObjectsHolder : public eng::Component {
public:
    // The serialized fields.
    struct Settings {
        eng::Canvas* Canvas = nullptr;
        eng::Transform* HudTransform = nullptr;            // root of the Hud layer
        eng::Transform* WindowTransform = nullptr;         // root of the Window layer
        eng::Transform* PopupTransform = nullptr;          // root of the PopUp layer
        eng::Transform* FlyIconHolderTransform = nullptr;  // parent of flying icons
        eng::Transform* TutorialTransform = nullptr;       // parent of tutorial overlays
    };

    UiObjectsHolder() = default;
    explicit UiObjectsHolder(Settings settings) : _settings(std::move(settings)) {}

    eng::Canvas* Canvas() const { return _settings.Canvas; }
    eng::Transform* HudTransform() const { return _settings.HudTransform; }
    eng::Transform* WindowTransform() const { return _settings.WindowTransform; }
    eng::Transform* PopupTransform() const { return _settings.PopupTransform; }
    eng::Transform* FlyIconHolderTransform() const { return _settings.FlyIconHolderTransform; }
    eng::Transform* TutorialTransform() const { return _settings.TutorialTransform; }

    // The layer root for a type; none for a value outside the enumeration.
    eng::Transform* GetRootObjectByUiType(UiElementType uiType) const;

    // The registered view whose class is exactly viewType; none when there is none or it has
    // been destroyed.
    IHud* TryGetUiElement(const std::type_info& viewType) const;
    // Registers a view under its own run-time class; a class registered already keeps its view.
    void AddUiElement(IHud* hud);
    // Removes the view of class T from the registry and destroys its object.
    template <class T>
    void DestroyUiElement() {
        DestroyUiElement(typeid(T));
    }
    void DestroyUiElement(const std::type_info& viewType);

private:
    struct Entry {
        std::type_index type;
        IHud* hud;
        eng::Ref<eng::Object> alive;  // the view as an engine object, to see its destruction
    };

    const Entry* Find(const std::type_info& viewType) const;

    Settings _settings;
    std::vector<Entry> _currentHudsList;
};
