#pragma once

#include "UI/MVP/Mediator.h"
#include "UI/MVP/UiElementType.h"
#include "engine/di/Lifecycle.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {
class Canvas;
class DiContainer;
class Engine;
class Transform;
}  // namespace eng
class SceneObjectsHolder;
class UiObjectsHolder;

// The game scene's screen service: opens screens by mediator class, finds or creates their views,
// keeps the open mediators in opening order and closes them by class. One per game scene, made by
// the scene's container with the scene's UiObjectsHolder.
//
// Screens: one mediator per opening, one model per Show, one view object per view class per
// scene, reused. Opening never tests whether a screen of that class is open: callers that need a
// single instance test IsOpened first.
//
// Views come from the template at "UiElements/" + the view's class name with every "View" removed
// (Mediator<RunHudView> -> "UiElements/RunHud"); the copy is made through the scene's container,
// so its components are injected, and its root must carry the view component.
//
// Closed mediators are released at the end of the frame, never inside the raise that closed them.
// Disposing the service (the end of the scene's scope) closes every screen still open.
class UiManager final : public eng::IDisposable {
public:
    static constexpr const char* VIEW_NAME = "View";
    static constexpr const char* PATH = "UiElements";
    static constexpr const char* TUTOR_PATH = "Tutor";

    explicit UiManager(UiObjectsHolder* holder);
    ~UiManager() override;
    UiManager(const UiManager&) = delete;
    UiManager& operator=(const UiManager&) = delete;

    void Inject(eng::DiContainer& container);
    void Dispose() override;

    // Opens a screen: a new TMediator(args...), injected, shown over its view under the layer root
    // of uiType (last among the layer's screens). Returns the new mediator; none when its view
    // cannot be found or made (an error line is logged and nothing is opened).
    template <class TMediator, class... Args>
    TMediator* ShowAdditional(UiElementType uiType, Args&&... args) {
        static_assert(std::is_base_of_v<Mediator<>, TMediator>, "screens open by mediator class");
        return static_cast<TMediator*>(
            ShowAdditional(uiType, std::make_unique<TMediator>(std::forward<Args>(args)...)));
    }
    // Closes every open mediator that is a T (subclasses count), the latest opened first.
    template <class T>
    void HideAdditional() {
        HideWhere([](Mediator<>* m) { return dynamic_cast<T*>(m) != nullptr; });
    }
    void HideAllAdditionals();
    // True when an open mediator is a T (subclasses count).
    template <class T>
    bool IsOpened() const {
        return GetHud<T>() != nullptr;
    }
    // The earliest opened open mediator that is a T, or none.
    template <class T>
    T* GetHud() const {
        for (const auto& entry : _additionalHuds)
            if (auto* m = dynamic_cast<T*>(entry.mediator.get())) return m;
        return nullptr;
    }
    // Shows the view of class TView without a mediator.
    template <class TView>
    void ForceShow(UiElementType uiType) {
        ForceShow(uiType, typeid(TView));
    }

    // None without a holder.
    eng::Transform* FlyIconHolderTransform() const;
    eng::Canvas* Canvas() const;

    // Open mediators, in opening order.
    int OpenedCount() const { return static_cast<int>(_additionalHuds.size()); }

    // "UiElements/" + the class name with every "View" removed.
    static std::string GetViewPath(std::string_view viewClassName);
    // The unqualified C++ name of a class ("RunHudView" for ::RunHudView or ns::RunHudView).
    static std::string GetClassName(const std::type_info& type);

private:
    struct OpenEntry {
        std::unique_ptr<Mediator<>> mediator;
        bool closing = false;  // its closing is under way (a Hide may close screens in turn)
    };

    Mediator<>* ShowAdditional(UiElementType uiType, std::unique_ptr<Mediator<>> mediator);
    IHud* CreateHud(UiElementType uiType, const std::type_info& viwType);
    void ForceShow(UiElementType uiType, const std::type_info& viewType);
    eng::Transform* RootOf(UiElementType uiType) const;
    template <class Pred>
    void HideWhere(Pred pred);
    void Release(std::unique_ptr<Mediator<>> mediator);
    void ReleaseClosed();

    eng::DiContainer* _container = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;  // read by the flying icons; may be none
    std::vector<OpenEntry> _additionalHuds;
    UiObjectsHolder* _uiObjectsContainer;              // not owned; may be none
    std::vector<std::unique_ptr<Mediator<>>> _closed;  // freed at the end of the frame
    eng::Engine* _engine = nullptr;
    int _frameHook = 0;
};

template <class Pred>
void UiManager::HideWhere(Pred pred) {
    // From the last to the first; a Hide may open or close screens, so each entry is found again
    // by identity before it is removed.
    for (int i = static_cast<int>(_additionalHuds.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_additionalHuds.size())) continue;
        OpenEntry& entry = _additionalHuds[i];
        if (entry.closing || !pred(entry.mediator.get())) continue;
        entry.closing = true;
        Mediator<>* m = entry.mediator.get();
        m->InternalHide();
        m->Unmediate();
        for (auto it = _additionalHuds.begin(); it != _additionalHuds.end(); ++it) {
            if (it->mediator.get() != m) continue;
            Release(std::move(it->mediator));
            _additionalHuds.erase(it);
            break;
        }
    }
}
