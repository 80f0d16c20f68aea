#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>

namespace eng {

class SceneObject;
class Transform;
class DiContainer;
class Routine;

// A behaviour attached to a scene object. The engine calls the callbacks below in this order:
//   OnCreate     once, when the object is first active in the hierarchy, after injection;
//   OnEnable     after OnCreate and on every later activation (object active and component enabled);
//   OnStart      once, in the start phase of the first frame in which it is active, before its
//                first OnUpdate;
//   OnFixedUpdate / OnUpdate / OnLateUpdate   every physics step / frame / after every frame;
//   OnDisable    on every deactivation, and before destruction of an active component;
//   OnDestroy    when destroyed, for every component whose OnCreate ran.
// OnEnable and OnDisable run synchronously inside the call that changes activity, and only on a
// real change. OnApplicationPause / OnApplicationQuit reach active components.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject* gameObject() const { return _owner; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;

    // Field injection: override to receive collaborators from the scope.
    virtual void Inject(DiContainer&) {}

    // Starts a frame-stepped routine hosted on this component; it runs at once up to its first
    // wait. It ends with the host's deactivation or destruction, or when stopped. Returns an id.
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The base versions of these three do nothing and tell the engine so, which then stops calling
    // them for this component: an override must not call them.
    virtual void OnUpdate() { _idleCallbacks |= IDLE_UPDATE; }
    virtual void OnLateUpdate() { _idleCallbacks |= IDLE_LATE_UPDATE; }
    virtual void OnFixedUpdate() { _idleCallbacks |= IDLE_FIXED_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // Lists this component among the engine's components of `kind` (Engine::Enrolled) from its
    // addition to its destruction; call it from the constructor.
    void EnrollAs(const void* kind) { _kind = kind; }

private:
    friend class SceneObject;
    friend class Engine;

    // Bit 1 << n for the engine's caller list n.
    static constexpr std::uint8_t IDLE_UPDATE = 1 << 0;
    static constexpr std::uint8_t IDLE_LATE_UPDATE = 1 << 1;
    static constexpr std::uint8_t IDLE_FIXED_UPDATE = 1 << 2;

    SceneObject* _owner = nullptr;
    const void* _kind = nullptr;  // see EnrollAs
    std::size_t _index = 0;       // place in the engine's component list, kept as the list closes up
    bool _enabled = true;
    // The owner's activeInHierarchy, kept with it, so that the frame's tests of every component
    // need not touch the owner.
    bool _ownerActive = false;
    bool _created = false;    // OnCreate ran
    bool _enabledRan = false; // OnEnable ran without a matching OnDisable
    bool _started = false;
    bool _startQueued = false;
    std::uint8_t _idleCallbacks = 0;  // the per-frame callbacks found not overridden
};

}  // namespace eng
