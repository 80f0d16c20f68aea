/*
 * Drives the object world frame by frame: Step advances the clock, runs hooks and component
 * callbacks phase by phase, resumes routines, frees what was destroyed and moves scene loads on.
 * Components enter through SceneObject::Attach, which reports them to the current engine; later
 * changes of activity lead to their creation, enabling and start. Destruction has two stages:
 * callbacks and marking happen at once, while the memory stays until FreeDestroyed, so raw
 * pointers hold through the frame. Trees are built with callbacks held, then injected, then
 * activated. Callbacks may add or destroy components, which is why the component loops go by
 * index.
 */
#include "engine/core/Engine.h"

#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/Sdk.h"
#include "engine/ui/EventSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace eng {

namespace {
// The engine made last and still alive. Each engine keeps the one before it in _previous and puts
// it back on destruction.
Engine* g_current = nullptr;
// Stands in while there is no engine, so GameTime has something to refer to; nothing here advances
// it.
Time g_fallbackTime;

// Shared by the whole process, not held per engine: what is registered stays for engines created
// later, until ClearRegistrations.
struct Registrations {
    std::map<std::string, SceneBuilder> scenes;
    std::vector<std::function<void()>> beforeFirstScene;
};
Registrations& Regs() {
    // Built on first use, so registrations made during static initialisation find it ready in
    // whatever order the source files are initialised.
    static Registrations r;
    return r;
}

}  // namespace

Time& GameTime() { return g_current ? g_current->time() : g_fallbackTime; }

void Destroy(SceneObject* object) { Engine::Current().Destroy(object); }
void Destroy(Component* component) { Engine::Current().Destroy(component); }

// ---- Component / SceneObject glue ----

Transform& Component::transform() const { return _owner->transform(); }

// Reads the owner's activity from the component's own copy, which Attach sets and RefreshActivity
// keeps in step.
bool Component::isActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _ownerActive;
}

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // There is no owner yet in a component's constructor, so a call there only records the flag,
    // and creation acts on it later.
    if (_owner && g_current) g_current->OnComponentEnabledChanged(this);
}

uint64_t Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(uint64_t id) { Engine::Current().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Current().StopRoutines(this); }

SceneObject::SceneObject(std::string objectName, Scene* scene) : name(std::move(objectName)), _scene(scene) {}
SceneObject::~SceneObject() = default;

// Relies on the parent's flag being up to date, so it works from the top down. It stops at an
// object whose activity stays the same, since nothing below can change through it: when a parent
// goes inactive, a child whose own flag is off was inactive already, and its subtree is left
// alone.
void SceneObject::RefreshActivity() {
    const Transform* parent = _transform.parent();
    const bool active = _activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const std::unique_ptr<Component>& c : _components) c->_ownerActive = active;
    for (Transform* child : _transform.children()) child->gameObject()->RefreshActivity();
}

void SceneObject::SetActive(bool value) {
    if (_activeSelf == value || IsDestroyed()) return;
    bool was = activeInHierarchy();
    _activeSelf = value;
    // The flags of the whole subtree settle before the engine runs the first callback, so
    // callbacks see the activity the change leads to, not a half-updated tree.
    RefreshActivity();
    bool now = activeInHierarchy();
    if (was != now && g_current) g_current->OnActiveChanged(this, now);
}

// DontDestroyOnLoad gets here by clearing the scene; ActivateScene passes over such objects when
// it removes the old scene.
bool SceneObject::IsPersistent() const { return _scene == nullptr; }

void SceneObject::Attach(std::unique_ptr<Component> c) {
    // Owner and activity must be set before the engine hears of the component, since
    // OnComponentAdded may run OnCreate and OnEnable at once.
    c->_owner = this;
    c->_ownerActive = _activeInHierarchy;
    Component* raw = c.get();
    _components.push_back(std::move(c));
    if (g_current) g_current->OnComponentAdded(raw);
}

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    return g_current ? g_current->RootObjects(this) : std::vector<SceneObject*>{};
}

// ---- Engine ----

Engine::Engine() {
    // Kept so that the destructor can make it current again. Nested engines therefore have to end
    // in the reverse order of their creation.
    _previous = g_current;
    g_current = this;
    _tweens = std::make_unique<TweenManager>();
    SetCurrentTweenManager(_tweens.get());
    // Hooks of one phase run in the order they were added, so this one comes ahead of the input
    // hooks added after it.
    AddFrameHook(FramePhase::Input, [] { Sdk::Instance().Tick(); });
    // The event system reads the device after it is sampled in the same phase.
    InstallInput(*this);
    InstallUi(*this);
    AddFrameHook(FramePhase::Tweens, [this] { _tweens->Update(_time.deltaTime, _time.unscaledDeltaTime); });
}

Engine::~Engine() {
    // Tear down as a scene unload would: dispose, destroy, free.
    if (_sceneContainer) _sceneContainer->End();
    for (auto& o : _objects)
        if (!o->IsDestroyed() && !o->transform().parent()) DestroyTree(o.get());
    // A coroutine handle doesn't free its frame by itself. This comes before the objects are
    // freed, so that locals of a suspended routine are destroyed while the objects still exist.
    for (auto& r : _routines)
        if (r.handle) r.handle.destroy();
    _routines.clear();
    _objects.clear();
    _sceneContainer.reset();
    _projectContainer.reset();
    // Everything the tweens' callbacks could reach is gone.
    _tweens->DropAll();
    SetCurrentTweenManager(_previous ? _previous->_tweens.get() : nullptr);
    g_current = _previous;
}

// Needs a living engine; where there may be none, ask HasCurrent first.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

// Registering a name again replaces its builder.
void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { Regs().scenes[name] = std::move(builder); }
bool Engine::HasScene(const std::string& name) { return Regs().scenes.count(name) > 0; }
void Engine::RegisterBeforeFirstScene(std::function<void()> hook) { Regs().beforeFirstScene.push_back(std::move(hook)); }
void Engine::ClearRegistrations() {
    Regs().scenes.clear();
    Regs().beforeFirstScene.clear();
}

// Loads the scene within the call, without the frames of waiting a LoadSceneAsync request goes
// through.
void Engine::Boot(const std::string& sceneName) {
    for (auto& hook : Regs().beforeFirstScene) Guarded("before-first-scene hook", hook);
    ActivateScene(sceneName, LoadSceneMode::Single);
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> fn) {
    // Tokens count up, so the token of a removed hook doesn't match a later one.
    int token = _nextHookToken++;
    _hooks.push_back({token, phase, std::move(fn)});
    return token;
}

void Engine::RemoveFrameHook(int token) {
    _hooks.erase(std::remove_if(_hooks.begin(), _hooks.end(), [&](const Hook& h) { return h.token == token; }),
                 _hooks.end());
}

bool Engine::InstallOnce(const void* key, const std::function<void(Engine&)>& install) {
    if (std::find(_installed.begin(), _installed.end(), key) != _installed.end()) return false;
    // Recorded before install runs, so an install that asks for the same key again gets false
    // instead of recursing.
    _installed.push_back(key);
    install(*this);
    return true;
}

void Engine::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < _hooks.size(); ++i)
        if (_hooks[i].phase == phase) Guarded("frame hook", _hooks[i].fn);
}

// Calls fn on each started, active component of one caller list and drops those that turn out not
// to override the callback. A component without its own OnUpdate costs one call: the base version
// sets bit 1 << 0, the test below finds it for list 0, and the entry goes.
template <typename Fn>
void Engine::ForEachComponent(std::size_t callback, Fn&& fn) {
    std::vector<Component*>& callers = _callers[callback];
    const auto idleBit = static_cast<std::uint8_t>(1u << callback);
    bool dropped = false;
    // Components added during the pass are not started yet, so the bound can stay fixed.
    const std::size_t n = callers.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Read by index each time, since a callback that adds a component can make the list
        // reallocate.
        Component* c = callers[i];
        if (!c || !c->_started || !c->isActiveAndEnabled()) continue;
        Guarded("component callback", [&] { fn(c); });
        // Destroyed or not, its memory lasts until the end of the frame.
        if (c->_idleCallbacks & idleBit) {
            // Nulled rather than erased, because erasing would shift the entries still to be
            // visited; the list closes up after the pass.
            callers[i] = nullptr;
            dropped = true;
        }
    }
    if (dropped) std::erase(callers, nullptr);
}

void Engine::Step() {
    _time.frameCount += 1;
    _time.unscaledDeltaTime = _time.frameStep;
    // A timeScale of 0 stops deltaTime and time while the unscaled pair runs on. With a frameStep
    // of 0.02 and a timeScale of 0.5, time gains 0.01 and unscaledTime 0.02.
    _time.deltaTime = _time.frameStep * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += _time.unscaledDeltaTime;

    RunHooks(FramePhase::Input);
    RunStartPhase();

    _physicsClock += _time.deltaTime;
    // Takes whole physics steps out of the clock and leaves the rest for later frames: from an
    // empty clock, a delta of 0.05 with a fixed step of 0.02 runs two steps and keeps 0.01. A
    // fixed step of zero or less would never drain the clock, so it runs none.
    while (_time.fixedDeltaTime > 0.0f && _physicsClock >= _time.fixedDeltaTime) {
        _physicsClock -= _time.fixedDeltaTime;
        _time.inFixedStep = true;
        ForEachComponent(FIXED_UPDATE_CALLERS, [](Component* c) { c->OnFixedUpdate(); });
        RunHooks(FramePhase::Physics);
        // Moves on after the callbacks, so they see the time at which their step begins.
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = false;
    }

    ForEachComponent(UPDATE_CALLERS, [](Component* c) { c->OnUpdate(); });

    // Routines started during this pass have already run up to their first wait, so they are left
    // for the next frame.
    const std::size_t routineCount = _routines.size();
    for (std::size_t i = 0; i < routineCount; ++i) {
        if (RoutineReady(_routines[i])) ResumeRoutine(_routines[i]);
    }

    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Navigation);
    RunHooks(FramePhase::Animation);
    ForEachComponent(LATE_UPDATE_CALLERS, [](Component* c) { c->OnLateUpdate(); });
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::CameraBrain);

    RunHooks(FramePhase::EndOfFrame);
    // The delay counts in scaled time, so it stands still while timeScale is 0.
    for (auto& d : _delayedDestroys)
        if (d.object && _time.time >= d.at) Destroy(d.object.Get());
    _delayedDestroys.erase(std::remove_if(_delayedDestroys.begin(), _delayedDestroys.end(),
                                          [&](const DelayedDestroy& d) { return !d.object; }),
                           _delayedDestroys.end());
    FreeDestroyed();
    // Comes last, outside the frame's callbacks and hooks, because activating a scene frees the
    // old scene's objects on the spot.
    AdvanceLoads();
}

void Engine::RunStartPhase() {
    // Components activated during this phase start in it too.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        // DestroyComponent leaves null in place of a queued component.
        if (!c) continue;
        // Cleared before the checks, so a component found inactive here can be queued again by its
        // next enabling.
        c->_startQueued = false;
        if (c->_started || !c->isActiveAndEnabled()) continue;
        // Set before the call, so that disabling and enabling again inside OnStart doesn't queue a
        // second start.
        c->_started = true;
        Guarded("on start", [&] { c->OnStart(); });
    }
    _startQueue.clear();
}

void Engine::SendApplicationPause(bool paused) {
    // The count is taken first, so components added by a handler are not told of this event.
    const std::size_t n = _components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _components[i];
        if (c && c->isActiveAndEnabled()) Guarded("application pause", [&] { c->OnApplicationPause(paused); });
    }
}

void Engine::SendApplicationQuit() {
    const std::size_t n = _components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _components[i];
        if (c && c->isActiveAndEnabled()) Guarded("application quit", [&] { c->OnApplicationQuit(); });
    }
}

// ---- objects ----

SceneObject* Engine::CreateObject(const std::string& name, Transform* parent) {
    // A child joins its parent's scene, so a child made under a persistent object is persistent
    // too; a root joins the active scene.
    Scene* scene = parent ? parent->gameObject()->scene() : _activeScene;
    std::unique_ptr<SceneObject> o(new SceneObject(name, scene));
    SceneObject* raw = o.get();
    _objects.push_back(std::move(o));
    if (parent) {
        raw->transform()._parent = parent;
        parent->_children.push_back(&raw->transform());
        raw->transform().Invalidate(Transform::ALL);
        // Has to follow the linking, as it reads the parent's flag, and to come before any
        // component is attached, as Attach copies the result.
        raw->RefreshActivity();
    }
    return raw;
}

// Returns the live list, or an empty one for a kind nobody enrolled as. Enrolling or destroying a
// component of that kind changes the list, so iterators into it don't outlast such a call.
const std::vector<Component*>& Engine::Enrolled(const void* kind) const {
    static const std::vector<Component*> none;
    for (const auto& [k, list] : _enrolled)
        if (k == kind) return list;
    return none;
}

void Engine::OnComponentAdded(Component* c) {
    c->_index = _components.size();
    _components.push_back(c);
    if (c->_kind) {
        auto it = std::find_if(_enrolled.begin(), _enrolled.end(), [&](const auto& e) { return e.first == c->_kind; });
        if (it == _enrolled.end()) it = _enrolled.insert(it, {c->_kind, {}});
        it->second.push_back(c);
    }
    // Listed for every per-frame callback at first; ForEachComponent takes it off the lists it has
    // no use for.
    for (std::vector<Component*>& callers : _callers) callers.push_back(c);
    // While callbacks are held the component is only listed. Its OnCreate comes when the finished
    // tree is activated.
    if (_hold > 0 || c->gameObject()->IsDestroyed()) return;
    if (c->gameObject()->activeInHierarchy()) {
        c->_created = true;
        Guarded("on create", [&] { c->OnCreate(); });
        if (c->_enabled && !c->IsDestroyed()) EnableComponent(c);
    }
}

void Engine::EnableComponent(Component* c) {
    if (c->_enabledRan) return;
    // Set before the callback, so an OnEnable that disables its own component gets the matching
    // OnDisable.
    c->_enabledRan = true;
    // Queued only until it has started, so OnStart runs once however often the component is
    // enabled again.
    if (!c->_started && !c->_startQueued) {
        c->_startQueued = true;
        _startQueue.push_back(c);
    }
    Guarded("on enable", [&] { c->OnEnable(); });
}

void Engine::DisableComponent(Component* c) {
    // Destruction and deactivation also reach components that were never enabled; those have no
    // OnEnable to match.
    if (!c->_enabledRan) return;
    c->_enabledRan = false;
    Guarded("on disable", [&] { c->OnDisable(); });
}

void Engine::OnComponentEnabledChanged(Component* c) {
    // A component not yet created is left alone, since its creation will read the new flag.
    if (_hold > 0 || c->IsDestroyed() || !c->_created) return;
    if (!c->gameObject()->activeInHierarchy()) return;
    if (c->_enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

// Borrows a list for one tree walk and hands it back empty but with its capacity. Lists are used
// as a stack: if a callback in a walk on list 0 calls SetActive, the inner walk takes list 1 and
// the outer one keeps its own.
Engine::ScratchList::ScratchList(Engine& owner) : engine(owner), list(owner.TakeScratchList()) {}

Engine::ScratchList::~ScratchList() {
    list.clear();
    --engine._scratchDepth;
}

std::vector<SceneObject*>& Engine::TakeScratchList() {
    // Each list is held by pointer, so adding another doesn't move one that is in use.
    if (_scratchDepth == _scratchLists.size()) _scratchLists.push_back(std::make_unique<std::vector<SceneObject*>>());
    return *_scratchLists[_scratchDepth++];
}

void Engine::ActivateTree(SceneObject* root) {
    if (!root->activeInHierarchy()) return;
    OnActiveChanged(root, true);
}

void Engine::OnActiveChanged(SceneObject* object, bool nowActive) {
    if (_hold > 0) return;
    // Children whose own flag is off keep their state: they were and stay inactive.
    ScratchList scratch(*this);
    std::vector<SceneObject*>& order = scratch.list;
    // The objects are gathered before any callback runs, since callbacks may rearrange the tree;
    // the loop then checks each object's state anew.
    object->Visit(true, [&](const SceneObject* o) {
        order.push_back(const_cast<SceneObject*>(o));
        return true;
    });
    for (SceneObject* o : order) {
        if (o->IsDestroyed() || o->activeInHierarchy() != nowActive) continue;
        // Components may be added by callbacks: index, not iterators.
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->IsDestroyed()) continue;
            if (nowActive) {
                // An earlier callback switched the object off, and that nested change already
                // disabled what had been enabled. Going on would enable components of an inactive
                // object.
                if (!o->activeInHierarchy()) break;
                if (!c->_created) {
                    // Set before the call, so an OnCreate that toggles activity isn't entered a
                    // second time.
                    c->_created = true;
                    Guarded("on create", [&] { c->OnCreate(); });
                }
                if (c->_enabled && !c->IsDestroyed() && o->activeInHierarchy()) EnableComponent(c);
            } else {
                if (o->activeInHierarchy()) break;
                DisableComponent(c);
                // Routines end when the object goes inactive; disabling just the component lets
                // them run on.
                StopRoutines(c);
            }
        }
    }
}

void Engine::Destroy(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    DestroyTree(object);
    // Tells FreeDestroyed at the end of the frame that there are objects to free.
    _freePending = true;
}

void Engine::Destroy(SceneObject* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    _delayedDestroys.push_back({Ref<SceneObject>(object), _time.time + delaySeconds});
}

void Engine::DestroyTree(SceneObject* root) {
    ScratchList scratch(*this);
    std::vector<SceneObject*>& order = scratch.list;
    root->Visit(true, [&](const SceneObject* o) {
        order.push_back(const_cast<SceneObject*>(o));
        return true;
    });
    for (SceneObject* o : order) {
        if (o->IsDestroyed()) continue;
        for (std::size_t i = 0; i < o->_components.size(); ++i) DestroyComponent(o->_components[i].get());
        // Marked after its components, so their OnDisable and OnDestroy still find an owner that
        // isn't destroyed.
        o->MarkDestroyed();
    }
}

void Engine::DestroyComponent(Component* c) {
    if (c->IsDestroyed()) return;
    DisableComponent(c);
    StopRoutines(c);
    if (c->_created) Guarded("on destroy", [&] { c->OnDestroy(); });
    c->MarkDestroyed();
    if (c->_kind)
        for (auto& [kind, list] : _enrolled)
            if (kind == c->_kind) std::erase(list, c);
    // Its place is known: a scene's teardown would otherwise search the list once per component.
    // The list keeps creation order (the lookups by type and the application events follow it).
    if (c->_index < _components.size() && _components[c->_index] == c) _components[c->_index] = nullptr;
    // Nulled in place, since RunStartPhase may be walking the queue at this moment.
    if (c->_startQueued) std::replace(_startQueue.begin(), _startQueue.end(), c, static_cast<Component*>(nullptr));
}

void Engine::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    DestroyComponent(component);
    // Its memory goes with its object; until then it reads as destroyed.
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    if (object->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects.");
        return;
    }
    // Each object carries its own scene pointer, so the whole tree has to be cleared, not just the
    // root.
    object->Visit(true, [](const SceneObject* o) {
        const_cast<SceneObject*>(o)->_scene = nullptr;
        return true;
    });
}

SceneObject* Engine::Instantiate(Template* t, Transform* parent, DiContainer* inject) {
    return InstantiateImpl(t, parent, nullptr, inject);
}

SceneObject* Engine::Instantiate(Template* t, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent, DiContainer* inject) {
    const std::pair<glm::vec3, glm::quat> pose{position, rotation};
    return InstantiateImpl(t, parent, &pose, inject);
}

SceneObject* Engine::InstantiateImpl(Template* t, Transform* parent, const std::pair<glm::vec3, glm::quat>* pose,
                                     DiContainer* inject) {
    if (!t) {
        Log::Error("The object you want to instantiate is null.");
        return nullptr;
    }
    // Builders put a tree together piece by piece. Holding the callbacks keeps OnCreate from
    // seeing it half built and lets injection come first.
    HoldCallbacks();
    SceneObject* root = nullptr;
    Guarded("template builder", [&] { root = t->Build(); });
    if (root) {
        if (parent) root->transform().SetParent(parent, false);
        // Applied after the parenting, so the given pose has the last word on where the root
        // stands.
        if (pose) {
            root->transform().SetPosition(pose->first);
            root->transform().SetRotation(pose->second);
        }
    }
    ReleaseCallbacks();
    if (!root) return nullptr;
    if (inject) InjectTree(root, *inject);
    // Within a scene builder the hold is still on, and activation is left to ActivateScene, which
    // does it after injection.
    if (_hold == 0) ActivateTree(root);
    return root;
}

void Engine::InjectTree(SceneObject* root, DiContainer& container) {
    // Gathered first, so components attached during injection don't disturb the walk; this call
    // doesn't inject those.
    std::vector<Component*> comps;
    root->Visit(true, [&](const SceneObject* o) {
        for (auto& c : o->components())
            if (!c->IsDestroyed()) comps.push_back(c.get());
        return true;
    });
    for (Component* c : comps) Guarded("injection", [&] { c->Inject(container); });
}

// Lists roots in creation order; a null scene gives the persistent ones.
std::vector<SceneObject*> Engine::RootObjects(const Scene* scene) const {
    std::vector<SceneObject*> out;
    for (auto& o : _objects)
        if (!o->IsDestroyed() && o->scene() == scene && !o->transform().parent()) out.push_back(o.get());
    return out;
}

// Among active objects of the same name, the one created first wins.
SceneObject* Engine::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

void Engine::FreeDestroyed() {
    // Ended routines go every frame, not only with destroyed objects: a pause starts one, and a
    // long fight may see many pauses and no destruction.
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(),
                                   [](RoutineEntry& e) {
                                       // A running routine may have been stopped, even by itself;
                                       // its frame must outlive the run, so the entry waits for a
                                       // later pass.
                                       if (!e.done || e.running) return false;
                                       if (e.handle) e.handle.destroy();
                                       return true;
                                   }),
                    _routines.end());
    if (!_freePending) return;
    // Components destroyed on their own stay listed until their object goes: their memory lasts.
    for (std::vector<Component*>& callers : _callers)
        std::erase_if(callers, [](const Component* c) { return !c || c->IsDestroyed(); });
    _freePending = false;
    // Cut every link between the freed and the kept, not only the destroyed roots': a destroyed
    // child may have been moved under a kept object since, or a kept one under a destroyed parent.
    for (const std::unique_ptr<SceneObject>& o : _objects) {
        Transform& t = o->transform();
        if (t._parent && o->IsDestroyed() != t._parent->gameObject()->IsDestroyed()) t.DetachFromParent();
    }
    // Every marked object goes, with its components.
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                  [](const std::unique_ptr<SceneObject>& o) { return o->IsDestroyed(); }),
                   _objects.end());
    std::size_t kept = 0;
    // Closes the gaps left by DestroyComponent without changing the order, and gives each
    // component its new place: in {a, null, b}, b moves from 2 to 1.
    for (Component* c : _components) {
        if (!c) continue;
        c->_index = kept;
        _components[kept++] = c;
    }
    _components.resize(kept);
}

// ---- routines ----

void Routine::promise_type::unhandled_exception() {
    // Rethrown only to tell the types apart. Returning normally then takes the coroutine to its
    // end, so ResumeRoutine finds it done.
    try {
        throw;
    } catch (const std::exception& e) {
        ReportHandlerException("routine", &e);
    } catch (...) {
        ReportHandlerException("routine", nullptr);
    }
}

uint64_t Engine::StartRoutine(Component* host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!host || !host->isActiveAndEnabled()) {
        Log::Error("Routine couldn't be started because its host is inactive.");
        // Release took the handle out of its wrapper, so the frame has to be freed by hand.
        h.destroy();
        return 0;
    }
    uint64_t id = _nextRoutineId++;
    _routines.push_back(RoutineEntry{id, h, Ref<Component>(host), _time.frameCount});
    ResumeRoutine(_routines.back());
    return id;
}

bool Engine::RoutineReady(RoutineEntry& e) {
    if (e.done || e.running) return false;
    if (!e.host || !e.host->gameObject()->activeInHierarchy()) {
        e.done = true;
        return false;
    }
    // A routine doesn't go on in the frame it was suspended in: one started in OnUpdate of frame
    // 10 gets its next turn in frame 11 at the earliest.
    if (_time.frameCount <= e.suspendFrame) return false;
    auto& p = e.handle.promise();
    switch (p.waitKind) {
        case Routine::WaitKind::None:
        case Routine::WaitKind::Frame: return true;
        case Routine::WaitKind::Seconds: return _time.time >= p.waitUntilTime;
        case Routine::WaitKind::Realtime: return _time.unscaledTime >= p.waitUntilTime;
        case Routine::WaitKind::Until: {
            bool ready = false;
            // A wait without a condition counts as met.
            Guarded("routine condition", [&] { ready = !p.condition || p.condition(); });
            return ready;
        }
    }
    return true;
}

void Engine::ResumeRoutine(RoutineEntry& e) {
    // The vector may grow while this routine runs (it may start others): keep the handle by value.
    Routine::Handle h = e.handle;
    uint64_t id = e.id;
    // Keeps RoutineReady from resuming it again and FreeDestroyed from destroying its frame during
    // the run.
    e.running = true;
    h.resume();
    // Find the entry again; references into the vector may be stale.
    for (auto& r : _routines) {
        if (r.id != id) continue;
        r.running = false;
        r.suspendFrame = _time.frameCount;
        if (h.done()) r.done = true;
        break;
    }
}

// Only marks the entry, as the caller may be the routine itself; FreeDestroyed releases the frame.
// An unknown id changes nothing.
void Engine::StopRoutine(uint64_t id) {
    for (auto& r : _routines)
        if (r.id == id) r.done = true;
}

void Engine::StopRoutines(Component* host) {
    for (auto& r : _routines)
        if (r.host == host || !r.host) r.done = true;
}

// ---- scenes ----

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        LogError("Scene '{0}' couldn't be loaded because it is not in the build.", name);
        return nullptr;
    }
    if (mode != LoadSceneMode::Single) {
        Log::Error("Only single-mode scene loads are supported.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = name;
    op->_mode = mode;
    _loads.push_back(op);
    return op;
}

void Engine::AdvanceLoads() {
    if (_loads.empty()) return;
    // Loads run one at a time, in request order.
    auto op = _loads.front();
    // Progress stops at 0.9 until the scene is active: with loadFrames at 3 it reads 0.3, 0.6 and
    // 0.9 over three calls, and the fourth may activate.
    if (op->_framesLoaded < loadFrames) {
        op->_framesLoaded += 1;
        op->progress = op->_framesLoaded >= loadFrames
                           ? 0.9f
                           : 0.9f * static_cast<float>(op->_framesLoaded) / static_cast<float>(loadFrames);
        return;
    }
    // A request held back here holds up those behind it too, since only the front of the queue is
    // looked at.
    if (!op->allowSceneActivation) return;
    // Taken off before the activation, whose callbacks may queue further loads; op keeps the
    // request alive.
    _loads.erase(_loads.begin());
    ActivateScene(op->_sceneName, op->_mode);
    op->progress = 1.0f;
    op->isDone = true;
}

void Engine::BuildProjectScope() {
    // Stays set even when there is no template, so the project scope is built once per engine.
    _projectContainer = std::make_unique<DiContainer>();
    DiContainer::SetProject(_projectContainer.get());
    Template* t = Resources::LoadTemplate("ProjectContext");
    if (!t) return;
    SceneObject* root = Instantiate(t, nullptr, nullptr);
    if (!root) return;
    DontDestroyOnLoad(root);
    for (MonoInstaller* installer : root->GetComponents<MonoInstaller>()) {
        // Injected just before it binds, so an installer can receive what those ahead of it bound.
        installer->Inject(*_projectContainer);
        Guarded("project installer", [&] { installer->InstallBindings(*_projectContainer); });
    }
}

void Engine::ActivateScene(const std::string& name, LoadSceneMode mode) {
    auto builder = Regs().scenes.find(name);
    if (builder == Regs().scenes.end()) {
        LogError("Scene '{0}' couldn't be loaded because it is not in the build.", name);
        return;
    }
    // 1-2. The old scope ends, the old objects go, then the old scope is freed.
    if (_sceneContainer) _sceneContainer->End();
    // Gathered first, because the callbacks of Destroy may create objects and so change _objects.
    std::vector<SceneObject*> oldRoots;
    for (auto& o : _objects)
        if (!o->IsDestroyed() && !o->IsPersistent() && !o->transform().parent()) oldRoots.push_back(o.get());
    for (SceneObject* r : oldRoots) Destroy(r);
    // Done now rather than at the end of the frame, so the old objects are gone before the
    // container they were injected from.
    FreeDestroyed();
    _sceneContainer.reset();
    _scenes.clear();

    // 3. The new scene is active and built without callbacks.
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = _scenes.back().get();
    // Set before the builder runs, since CreateObject puts new roots into the active scene.
    _activeScene = scene;
    HoldCallbacks();
    Guarded("scene builder", builder->second);
    ReleaseCallbacks();
    scene->isLoaded = true;

    // Taken before any callback of the new scene. Objects created from here on get theirs as they
    // are made.
    std::vector<SceneObject*> roots = RootObjects(scene);

    // 4. Scopes.
    SceneContext* context = nullptr;
    for (SceneObject* r : roots)
        if (!context) context = r->GetComponentInChildren<SceneContext>(true);
    if (context) {
        if (!_projectContainer) BuildProjectScope();
        _sceneContainer = std::make_unique<DiContainer>(_projectContainer.get());
        for (MonoInstaller* installer : context->gameObject()->GetComponents<MonoInstaller>()) {
            // Installers need their collaborators before binding. The injection of the whole tree
            // below reaches them again, so their Inject has to bear a second call.
            installer->Inject(*_sceneContainer);
            Guarded("scene installer", [&] { installer->InstallBindings(*_sceneContainer); });
        }
        // 5. Injection.
        for (SceneObject* r : roots) InjectTree(r, *_sceneContainer);
    }
    // 6. On creation and on enabling.
    for (SceneObject* r : roots)
        if (!r->IsDestroyed()) ActivateTree(r);
    // 7. Loaded notification.
    sceneLoaded.Raise(scene, mode);
    // 8. Initialize.
    if (_sceneContainer) _sceneContainer->Start();
}

}  // namespace eng
