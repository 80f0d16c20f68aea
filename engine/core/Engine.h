#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class DiContainer;
class TweenManager;

// Where a module's per-frame work runs within one frame.
enum class FramePhase {
    Input,        // 1. the input device is sampled
    Physics,      // 3. after each physics step's callbacks: integration
    Tweens,       // 6. tweens and delayed calls
    Navigation,   // 7. navigation agents move
    Animation,    // 8. animation controllers advance and deliver clip events
    LateUpdate,   // 9. after the after-every-frame callbacks: passes that run as one of them
    CameraBrain,  // 9. then the camera brain
    EndOfFrame,   // 10. before deferred destruction and scene loads
};

// The headless engine: objects, scenes, the frame loop and routines. One instance runs at a
// time (Engine::Current()). Deterministic: a fixed frame step and no wall clock.
//
// One frame (Step):
//   1. input; 2. on start for active, unstarted components (activation order);
//   3. physics steps owed by the physics clock (every-physics-step callbacks, then integration);
//   4. every-frame callbacks (creation order); 5. routines resume (start order);
//   6. tweens; 7. navigation; 8. animation; 9. after-every-frame callbacks, the late passes
//   (FramePhase::LateUpdate), camera brain;
//   10. deferred destruction, then asynchronous scene loads advance and may activate.
//
// Single-mode scene activation:
//   1. the old scene scope is disposed; 2. the old scene's objects are disabled and destroyed
//   (persistent ones stay), then the old scope is freed; 3. the new scene becomes active and its
//   builder runs without callbacks; 4. the project scope is built if none exists yet, then the
//   scene's scope installs its bindings; 5. every component of the scene is injected (pre-order);
//   6. on creation, then on enabling, pre-order; 7. the scene-loaded event is raised;
//   8. the scope initializes its services; 9. the next frame's start phase starts components.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Content registration (process-wide).
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Runs once per Boot, before the first scene loads.
    static void RegisterBeforeFirstScene(std::function<void()> hook);
    static void ClearRegistrations();

    // Loads the first scene at once (frame 0), after the before-first-scene hooks.
    void Boot(const std::string& sceneName);
    void Step();
    void RunFrames(int frames);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    Time& time() { return _time; }
    // This run's tweens (also eng::Tweens() while this engine is current).
    TweenManager& tweens() { return *_tweens; }

    // Objects. A new object goes into the parent's scene, or the active scene.
    SceneObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Destroy marks at once (handles read as none, callbacks run), frees at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void Destroy(SceneObject* object, float delaySeconds);
    void DontDestroyOnLoad(SceneObject* object);

    // Copies a template (without injection; see DiContainer::InstantiateTemplate).
    SceneObject* Instantiate(Template* t, Transform* parent = nullptr, DiContainer* inject = nullptr);
    SceneObject* Instantiate(Template* t, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent = nullptr, DiContainer* inject = nullptr);

    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : _components)
            if (c && !c->IsDestroyed() && c->gameObject()->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // The components that enrolled as `kind` (Component::EnrollAs), active or not, in creation
    // order, none destroyed: for modules that look up every component of their kind each frame.
    const std::vector<Component*>& Enrolled(const void* kind) const;
    template <typename T>
    T* FindObjectOfType() const {
        auto all = FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    SceneObject* Find(const std::string& name) const;
    // Root objects of a scene; none for the persistent set.
    std::vector<SceneObject*> RootObjects(const Scene* scene) const;

    // Scenes.
    Scene* GetActiveScene() const { return _activeScene; }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Raised after a scene's objects received on creation and on enabling (step 7 above).
    Event<Scene*, LoadSceneMode> sceneLoaded;
    // Number of frames a load takes to reach 0.9 progress.
    int loadFrames = 2;

    DiContainer* ProjectContainer() const { return _projectContainer.get(); }
    DiContainer* SceneContainer() const { return _sceneContainer.get(); }

    // Module hooks, run in registration order within their phase.
    int AddFrameHook(FramePhase phase, std::function<void()> fn);
    void RemoveFrameHook(int token);

    // Runs install(*this) the first time a key is seen by this engine (modules install their
    // frame hooks lazily this way). Returns true when it ran.
    bool InstallOnce(const void* key, const std::function<void(Engine&)>& install);

    // Whether the game runs inside the editor: false for the player and by default; tests set it
    // to take the game's editor paths (the mouse in place of the first touch).
    bool IsEditor() const { return _isEditor; }
    void SetIsEditor(bool value) { _isEditor = value; }
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

    // Used by SceneObject, Component and DiContainer.
    bool HoldingCallbacks() const { return _hold > 0; }
    void HoldCallbacks() { ++_hold; }
    void ReleaseCallbacks() { --_hold; }
    void ActivateTree(SceneObject* root);
    void OnActiveChanged(SceneObject* object, bool nowActive);
    void OnComponentAdded(Component* c);
    void OnComponentEnabledChanged(Component* c);
    uint64_t StartRoutine(Component* host, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutines(Component* host);
    void InjectTree(SceneObject* root, DiContainer& container);

private:
    struct RoutineEntry {
        uint64_t id;
        Routine::Handle handle;
        Ref<Component> host;
        int suspendFrame;
        bool done = false;
        bool running = false;
    };
    struct Hook {
        int token;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double at;
    };

    // A list of objects to walk that stays reserved between uses. Callbacks run during a walk may
    // start another one (SetActive or Destroy inside OnDisable, say): each nesting level has its own.
    struct ScratchList {
        explicit ScratchList(Engine& owner);
        ~ScratchList();
        ScratchList(const ScratchList&) = delete;
        ScratchList& operator=(const ScratchList&) = delete;

        Engine& engine;
        std::vector<SceneObject*>& list;  // empty when taken; cleared when given back
    };
    std::vector<SceneObject*>& TakeScratchList();

    void RunHooks(FramePhase phase);
    SceneObject* InstantiateImpl(Template* t, Transform* parent, const std::pair<glm::vec3, glm::quat>* pose,
                                 DiContainer* inject);
    void RunStartPhase();
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyTree(SceneObject* root);
    void DestroyComponent(Component* c);
    void ResumeRoutine(RoutineEntry& e);
    bool RoutineReady(RoutineEntry& e);
    void FreeDestroyed();
    void AdvanceLoads();
    void ActivateScene(const std::string& name, LoadSceneMode mode);
    void BuildProjectScope();
    template <typename Fn>
    void ForEachComponent(std::size_t callback, Fn&& fn);

    Time _time;
    double _physicsClock = 0.0;
    int _hold = 0;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Component*> _components;  // creation order; none where destroyed
    std::vector<std::pair<const void*, std::vector<Component*>>> _enrolled;  // by kind
    // Per every-frame, after-every-frame and physics-step callback (Component's idle bit 1 << n),
    // the components that may override it, in creation order: the others are dropped from the
    // list once their callback is found to be the base one, so that a frame walks only the rest.
    static constexpr std::size_t UPDATE_CALLERS = 0;
    static constexpr std::size_t LATE_UPDATE_CALLERS = 1;
    static constexpr std::size_t FIXED_UPDATE_CALLERS = 2;
    std::array<std::vector<Component*>, 3> _callers;
    std::vector<Component*> _startQueue;
    bool _freePending = false;  // an object was destroyed since the last end of frame
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<RoutineEntry> _routines;
    uint64_t _nextRoutineId = 1;
    std::vector<Hook> _hooks;
    int _nextHookToken = 1;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> _loads;
    std::unique_ptr<DiContainer> _projectContainer;
    std::unique_ptr<DiContainer> _sceneContainer;
    std::vector<const void*> _installed;
    std::unique_ptr<TweenManager> _tweens;
    std::vector<std::unique_ptr<std::vector<SceneObject*>>> _scratchLists;  // one per nesting level
    std::size_t _scratchDepth = 0;                                          // levels in use
    Engine* _previous = nullptr;
    bool _isEditor = false;
};

// Shorthands for the running engine.
void Destroy(SceneObject* object);
void Destroy(Component* component);

}  // namespace eng
