#pragma once

#include "UI/MVP/Mediator.h"
#include "UI/MVP/UiElementType.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "engine/tween/Sequence.h"

#include <glm/vec3.hpp>

#include <functional>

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
class TutorUi;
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
    // Flights of loot to the HUD: pixels of sideways bulge, seconds.
    static constexpr float ITEM_FLIGHT_ARC = 250.0f;
    static constexpr float FLIGHT_MIN_SECONDS = 0.5f;
    static constexpr float FLIGHT_MAX_SECONDS = 0.75f;
    static constexpr float FLIGHT_SCALE_SECONDS = 0.65f;
    static constexpr int COIN_FLIGHT_MIN_ARC = 150;
    static constexpr int COIN_FLIGHT_MAX_ARC = 450;  // excluded
    static constexpr int FLIGHT_PATH_RESOLUTION = 10;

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

    // Flies an icon that is already on the fly-icon layer from the screen point of a world point
    // (where a world icon landed) along an arc to endCanvasPosition (the world position of a
    // canvas element), scaling it to endFlyScale on the way; then destroys the icon and calls
    // onComplete (may be empty). It lasts 0.65 to 0.75 s. A flight whose icon is destroyed on the
    // way (the scene ending) stops without completing, as does one killed with every tween at the
    // end of a run: the returned sequence's OnKill hears of both.
    eng::Sequence StartFlyIconFromWorldPosition(eng::Transform& iconTransform, glm::vec3 startWorldPosition,
                                                glm::vec3 endCanvasPosition, std::function<void()> onComplete,
                                                float endFlyScale);
    // Makes a coin icon on the fly-icon layer at a canvas position (a sold item's slot) and flies
    // it along an arc of its own to the main HUD's coin icon in 0.5 to 0.75 s; then destroys it and
    // calls onComplete (may be empty). amount plays no part. Without an open main HUD, or without
    // the coin template, nothing flies: one error line, and onComplete is called at once, so that
    // the coins are still booked. The returned sequence is inactive then.
    eng::Sequence StartFlyCoinIconFromCanvasPosition(int amount, glm::vec3 startOnCanvasPosition,
                                                     std::function<void()> onComplete);

    // Shows the overlay of a tutorial step: a copy of "Tutor/Tutor_NN" (NN the step in two digits)
    // made through the scene's container under the tutorial layer. At most one is shown: while one
    // is, this logs an error and returns none. A missing template logs an error naming its path and
    // returns none. Callers without an overlay skip the pointing.
    TutorUi* ShowTutorUiObject(int tutorialIndex);
    // Destroys the overlay shown, at once; with none shown it only logs "No Tutor UI to close.".
    void CloseTutorUiObject();
    // The overlay shown; none when there is none.
    TutorUi* CurrentTutorUi() const { return _currentTutorUi.Get(); }
    // "Tutor/Tutor_" + the step in at least two digits ("Tutor/Tutor_04").
    static std::string GetTutorPath(int tutorialIndex);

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
    eng::Ref<TutorUi> _currentTutorUi;  // owned by the scene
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
