/*
 * Opens and closes the scene's screens, flies icons over the canvas and shows the tutorial
 * overlay. Opening goes from ShowAdditional to CreateHud, which finds the view by class or
 * instantiates its template; the mediator is then listed, given the view and shown. Closing goes
 * through HideWhere to Release, which parks the mediator in _closed until the frame hook runs
 * ReleaseClosed. Inject has to come before anything that instantiates, since copies are made
 * through _container.
 */
#include "UI/MVP/UiManager.h"

#include "BattleField/StaticDropItems/StaticDropObjectBase.h"
#include "System/SceneObjectsHolder.h"
#include "UI/Huds/MainHud/MainHudMediator.h"
#include "Tutor/TutorUi.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

UiManager::UiManager(UiObjectsHolder* holder) : _uiObjectsContainer(holder) {
    if (!holder) eng::LogError("UiManager was constructed without its UI objects holder.");
    // Without a current engine _frameHook stays 0, which Release reads as "free closed mediators
    // at once".
    if (eng::Engine::HasCurrent()) {
        _engine = &eng::Engine::Current();
        _frameHook = _engine->AddFrameHook(eng::FramePhase::EndOfFrame, [this] { ReleaseClosed(); });
    }
}

UiManager::~UiManager() {
    // The stored engine is used only while it is still the current one; a service that outlives
    // its engine would otherwise follow a dangling pointer.
    if (_frameHook && eng::Engine::HasCurrent() && &eng::Engine::Current() == _engine)
        _engine->RemoveFrameHook(_frameHook);
}

void UiManager::Inject(eng::DiContainer& container) {
    _container = &container;
    _sceneObjectsHolder = container.TryResolve<SceneObjectsHolder>();
}

void UiManager::Dispose() {
    // Open screens are attached to services and the frame-tick hub, which outlive this scene.
    HideAllAdditionals();
}

void UiManager::HideAllAdditionals() {
    HideWhere([](Mediator<>*) { return true; });
}

eng::Transform* UiManager::FlyIconHolderTransform() const {
    return _uiObjectsContainer ? _uiObjectsContainer->FlyIconHolderTransform() : nullptr;
}

namespace {

// Destroys the flown icon, then tells the caller: the icon is gone before the callback runs.
struct FlightEnd {
    // Turns to none if the icon is destroyed first, so the end of a flight never destroys it
    // twice.
    eng::Ref<eng::SceneObject> icon;
    std::function<void()> onComplete;
    void operator()() const {
        if (eng::SceneObject* o = icon.Get()) eng::Engine::Current().Destroy(o);
        if (onComplete) onComplete();
    }
};

}  // namespace

eng::Sequence UiManager::StartFlyIconFromWorldPosition(eng::Transform& iconTransform, glm::vec3 startWorldPosition,
                                                       glm::vec3 endCanvasPosition, std::function<void()> onComplete,
                                                       float endFlyScale) {
    auto* iconRect = iconTransform.gameObject()->GetComponent<eng::RectTransform>();
    glm::vec2 local(0.0f);
    // The fly-icon layer lies over the canvas, centred on it: a canvas point is an anchored position.
    if (iconRect && _sceneObjectsHolder && _sceneObjectsHolder->WorldToCanvasPoint(startWorldPosition, local))
        iconRect->SetAnchoredPosition(local);

    // Read only after the anchored position is set, because that moves the icon and the path must
    // start where it now stands.
    const glm::vec3 p0 = iconTransform.position();
    const glm::vec3 p1 = StaticDropObjectBase::GetArcPoint(p0, endCanvasPosition, ITEM_FLIGHT_ARC);
    const float duration = eng::Rng().Range(FLIGHT_MIN_SECONDS, FLIGHT_MAX_SECONDS);
    eng::SceneObject* icon = iconTransform.gameObject();
    eng::Sequence flight = eng::Tweens().NewSequence();
    // The scaling runs alongside the path, so the longer of the two sets the length: a path of 0.5
    // s ends first and the icon finishes scaling at its target until 0.65 s, while a path of 0.7 s
    // makes the flight last 0.7 s.
    flight
        .Append(eng::tween::Path(iconTransform, {p0, p1, endCanvasPosition}, duration, FLIGHT_PATH_RESOLUTION)
                    .SetEase(eng::Ease::InSine))
        .Join(eng::tween::Scale(iconTransform, endFlyScale, FLIGHT_SCALE_SECONDS).SetEase(eng::Ease::OutCubic))
        .OnComplete(FlightEnd{eng::Ref<eng::SceneObject>(icon), std::move(onComplete)})
        .SetLivenessCheck(eng::tween::AliveWhile(icon));
    return flight;
}

eng::Sequence UiManager::StartFlyCoinIconFromCanvasPosition(int /*amount*/, glm::vec3 startOnCanvasPosition,
                                                            std::function<void()> onComplete) {
    MainHudMediator* hud = GetHud<MainHudMediator>();
    eng::Transform* target = hud ? hud->CoinsIconTransform() : nullptr;
    eng::Template* prefab = _sceneObjectsHolder ? _sceneObjectsHolder->UiCoinsIconPrefab() : nullptr;
    // The copy is made only when target, template and container are all there, so the failure
    // branch has no stray icon to destroy.
    eng::SceneObject* coin = target && prefab && _container
                                 ? _container->InstantiateTemplate(prefab, FlyIconHolderTransform())
                                 : nullptr;
    if (!coin) {
        if (target)
            eng::LogError("No coin icon to fly; the coins are booked at once");
        else
            eng::LogError("No main HUD to fly coins to; the coins are booked at once");
        if (onComplete) onComplete();
        return {};
    }
    coin->transform().SetPosition(startOnCanvasPosition);
    // The target is sampled once; the coin does not follow a HUD icon that moves during the
    // flight.
    const glm::vec3 end = target->position();
    // The integer range leaves out its upper bound, so the bulge is a whole number from 150 to
    // 449.
    const float arc = static_cast<float>(eng::Rng().Range(COIN_FLIGHT_MIN_ARC, COIN_FLIGHT_MAX_ARC));
    const float duration = eng::Rng().Range(FLIGHT_MIN_SECONDS, FLIGHT_MAX_SECONDS);
    const glm::vec3 control = StaticDropObjectBase::GetArcPoint(startOnCanvasPosition, end, arc);
    eng::Sequence flight = eng::Tweens().NewSequence();
    flight
        .Append(eng::tween::Path(coin->transform(), {startOnCanvasPosition, control, end}, duration,
                                 FLIGHT_PATH_RESOLUTION)
                    .SetEase(eng::Ease::OutSine))
        .OnComplete(FlightEnd{eng::Ref<eng::SceneObject>(coin), std::move(onComplete)})
        .SetLivenessCheck(eng::tween::AliveWhile(coin));
    return flight;
}

// Step 4 gives "Tutor/Tutor_04", -3 gives "Tutor/Tutor_-03" and 123 gives "Tutor/Tutor_123". The
// index is widened before it is negated, since the lowest int has no positive counterpart in int.
std::string UiManager::GetTutorPath(int tutorialIndex) {
    // Two digits at least, the sign before them.
    return fmt::format("{0}/Tutor_{1}{2:02}", TUTOR_PATH, tutorialIndex < 0 ? "-" : "",
                       tutorialIndex < 0 ? -static_cast<long long>(tutorialIndex) : tutorialIndex);
}

TutorUi* UiManager::ShowTutorUiObject(int tutorialIndex) {
    // Tests the live reference, so an overlay destroyed by other means does not block the next
    // one.
    if (_currentTutorUi) {
        eng::Log::Error("Tutor UI is already shown, cannot show another one.");
        return nullptr;
    }
    const std::string path = GetTutorPath(tutorialIndex);
    eng::Template* t = eng::Resources::LoadTemplate(path);
    if (!t) {
        eng::LogError("Can't find tutor UI {0}", path);
        return nullptr;
    }
    eng::Transform* parent = _uiObjectsContainer ? _uiObjectsContainer->TutorialTransform() : nullptr;
    if (!_container || !parent) {
        eng::LogError("UiManager has no tutorial layer; can't show {0}", path);
        return nullptr;
    }
    eng::SceneObject* copy = _container->InstantiateTemplate(t, parent);
    TutorUi* tutor = copy ? copy->GetComponent<TutorUi>() : nullptr;
    if (!tutor) {
        eng::LogError("Tutor UI {0} has no TutorUi on its root", path);
        // The copy already hangs under the tutorial layer and nothing refers to it, so it would
        // stay on screen.
        if (copy) eng::Engine::Current().Destroy(copy);
        return nullptr;
    }
    _currentTutorUi.Reset(tutor);
    return tutor;
}

void UiManager::CloseTutorUiObject() {
    TutorUi* tutor = _currentTutorUi.Get();
    if (!tutor) {
        // The regular road passes here too: the first step's overlay is shown only by a screen
        // shown anew at that step.
        eng::Log::Info("No Tutor UI to close.");
        return;
    }
    // Cleared before the destruction, so CurrentTutorUi gives none from here on; the local pointer
    // still reaches the object.
    _currentTutorUi.Reset();
    eng::Engine::Current().Destroy(tutor->gameObject());
}

eng::Canvas* UiManager::Canvas() const { return _uiObjectsContainer ? _uiObjectsContainer->Canvas() : nullptr; }

eng::Transform* UiManager::RootOf(UiElementType uiType) const {
    return _uiObjectsContainer ? _uiObjectsContainer->GetRootObjectByUiType(uiType) : nullptr;
}

Mediator<>* UiManager::ShowAdditional(UiElementType uiType, std::unique_ptr<Mediator<>> mediator) {
    if (!_container) {
        eng::LogError("UiManager was not injected; can't open {0}", GetClassName(typeid(*mediator)));
        return nullptr;
    }
    // Injection comes before Mediate and InternalShow, so Show can already use the injected
    // fields.
    _container->InjectInto(*mediator);

    // A screen without a view is not opened: it would be listed as open with nothing to show.
    IHud* view = CreateHud(uiType, mediator->ViewType());
    if (!view) {
        Release(std::move(mediator));
        return nullptr;
    }
    eng::Transform* root = RootOf(uiType);
    // CreateHud has just put the view first among its siblings; moving it last brings it to the
    // front. A reused view that sits under another parent is left in its place there.
    if (root && view->transform().parent() == root) view->transform().SetAsLastSibling();

    // The raw pointer stays good when the list grows or shrinks, because only the owning pointers
    // move.
    Mediator<>* opened = mediator.get();
    // Listed before Show runs, so code called from Show finds this screen through GetHud and can
    // even close it. With a frame hook, a mediator closed that way still lives until the end of
    // the frame, and so does the pointer returned below.
    _additionalHuds.push_back(OpenEntry{std::move(mediator)});
    opened->Mediate(view);
    opened->InternalShow();
    return opened;
}

// uiType only chooses the parent of a new copy; a view already held by the holder is reused under
// whatever parent it has.
IHud* UiManager::CreateHud(UiElementType uiType, const std::type_info& viwType) {
    const std::string path = GetViewPath(GetClassName(viwType));
    if (!_uiObjectsContainer || !_container) {
        eng::LogError("UiManager has no UI objects holder; can't show {0}", path);
        return nullptr;
    }
    IHud* view = _uiObjectsContainer->TryGetUiElement(viwType);
    if (!view) {
        eng::Template* t = eng::Resources::LoadTemplate(path);
        if (!t) {
            eng::LogError("Can't find hud {0}", path);
            return nullptr;
        }
        eng::SceneObject* copy = _container->InstantiateTemplate(t, RootOf(uiType));
        if (!copy) {
            eng::LogError("Can't find hud {0}", path);
            return nullptr;
        }
        for (const auto& c : copy->components()) {
            // The class must match exactly, so a component of a derived class is passed over. Only
            // components on the root are searched.
            if (c->IsDestroyed() || typeid(*c) != viwType) continue;
            view = dynamic_cast<IHud*>(c.get());
            break;
        }
        if (!view) {
            eng::LogError("Hud {0} has no {1} on its root", path, GetClassName(viwType));
            eng::Engine::Current().Destroy(copy);
            return nullptr;
        }
        // Registered only after the view is found, so a template without it leaves no entry
        // behind.
        _uiObjectsContainer->AddUiElement(view);
    }
    // ForceShow leaves the view here, behind its siblings; ShowAdditional moves it to the front
    // afterwards.
    view->transform().SetAsFirstSibling();
    return view;
}

// No entry is added to _additionalHuds, so IsOpened and the Hide calls do not see a view shown
// this way.
void UiManager::ForceShow(UiElementType uiType, const std::type_info& viewType) {
    if (IHud* view = CreateHud(uiType, viewType)) view->IsActive(true);
}

void UiManager::Release(std::unique_ptr<Mediator<>> mediator) {
    if (!_frameHook) return;  // no frame to wait for: freed at once
    _closed.push_back(std::move(mediator));
}

void UiManager::ReleaseClosed() {
    // The list is swapped out before anything is freed: a mediator whose destructor closes another
    // screen then adds to the empty _closed, not to the vector being destroyed, and that one waits
    // for the next run of the hook.
    std::vector<std::unique_ptr<Mediator<>>> closed;
    closed.swap(_closed);
}

std::string UiManager::GetViewPath(std::string_view viewClassName) {
    const std::string_view word = VIEW_NAME;
    std::string name;
    name.reserve(viewClassName.size());
    for (std::size_t i = 0; i < viewClassName.size();) {
        // The match is case-sensitive and goes left to right once: "PreviewView" loses only its
        // ending and gives "UiElements/Preview". Near the end substr returns a shorter piece,
        // which simply does not match.
        if (viewClassName.substr(i, word.size()) == word) {
            i += word.size();
        } else {
            name += viewClassName[i++];
        }
    }
    return std::string(PATH) + "/" + name;
}

std::string UiManager::GetClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer with malloc, hence the free below, which also accepts
    // null. If demangling fails, the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop the enclosing scopes: the last "::" outside template arguments and parentheses.
    int depth = 0;
    // For "ui::Box<ns::Item>" the first "::" sets start to 4, and the one inside the brackets is
    // ignored at depth 1, leaving "Box<ns::Item>". A name without scopes keeps start at 0 and is
    // returned whole.
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char ch = full[i];
        if (ch == '<' || ch == '(')
            ++depth;
        else if (ch == '>' || ch == ')')
            --depth;
        else if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}
