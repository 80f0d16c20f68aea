/*
 * Maps a screen layer to its root transform and keeps a list of views keyed by exact run-time
 * class. Adding, finding and destroying compare type_index values, so a view is never found under
 * a base class. An entry whose object is gone stays as a dead slot until its class is added again
 * or destroyed.
 */
#include "UI/MVP/UiObjectsHolder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

eng::Transform* UiObjectsHolder::GetRootObjectByUiType(UiElementType uiType) const {
    switch (uiType) {
        case UiElementType::Hud:
            return HudTransform();
        case UiElementType::Window:
            return WindowTransform();
        case UiElementType::PopUp:
            return PopupTransform();
    }
    return nullptr;
}

const UiObjectsHolder::Entry* UiObjectsHolder::Find(const std::type_info& viewType) const {
    for (const Entry& e : _currentHudsList)
        if (e.type == std::type_index(viewType)) return &e;
    return nullptr;
}

IHud* UiObjectsHolder::TryGetUiElement(const std::type_info& viewType) const {
    const Entry* e = Find(viewType);
    return e && e->alive ? e->hud : nullptr;
}

void UiObjectsHolder::AddUiElement(IHud* hud) {
    auto* object = dynamic_cast<eng::Object*>(hud);
    if (!object) return;
    // Dereferencing gives the view's dynamic class, the same key that typeid(T) yields in
    // DestroyUiElement.
    const std::type_info& type = typeid(*hud);
    if (const Entry* e = Find(type)) {
        if (e->alive) return;
        // A view destroyed behind the registry's back gives its place to the new one.
        auto& slot = const_cast<Entry&>(*e);
        slot.hud = hud;
        slot.alive.Reset(object);
        return;
    }
    _currentHudsList.push_back(Entry{std::type_index(type), hud, eng::Ref<eng::Object>(object)});
}

void UiObjectsHolder::DestroyUiElement(const std::type_info& viewType) {
    for (auto it = _currentHudsList.begin(); it != _currentHudsList.end(); ++it) {
        if (it->type != std::type_index(viewType)) continue;
        // Read before the erase invalidates the iterator; for a dead view the cast below gets
        // null, so only the entry goes.
        IHud* hud = it->alive ? it->hud : nullptr;
        _currentHudsList.erase(it);
        if (auto* component = dynamic_cast<eng::Component*>(hud))
            eng::Engine::Current().Destroy(component->gameObject());
        return;
    }
}
