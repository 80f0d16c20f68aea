#pragma once

#include "engine/animation/AnimatorRuntime.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class IAnimationEventReceiver;

// Plays an animator controller on its object. Advances in the frame's animation phase and
// delivers clip events, by name and in clip-time order, to every IAnimationEventReceiver
// component on the same object.
class Animator : public Component {
public:
    // Resource path of the controller, e.g. "Animators/Hero"; loaded (and shared) on creation.
    std::string controllerPath;

    void SetController(std::shared_ptr<const AnimatorControllerAsset> controller);
    void SetTrigger(std::string_view name) { _runtime.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { _runtime.ResetTrigger(name); }
    bool IsTriggerSet(std::string_view name) const { return _runtime.IsTriggerSet(name); }
    float speed() const { return _runtime.speed; }
    void SetSpeed(float value) { _runtime.speed = value; }
    const std::string& CurrentStateName() const { return _runtime.CurrentStateName(); }
    bool IsInState(const std::string& name) const { return _runtime.IsInState(name); }
    float NormalizedTime() const { return _runtime.NormalizedTime(); }
    void Rebind() { _runtime.Reset(); }
    AnimatorRuntime& runtime() { return _runtime; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Advances every enabled animator by the frame's scaled time (the engine calls this).
    static void UpdateAll(float dt);

private:
    void Advance(float dt);
    AnimatorRuntime _runtime;
    // The event receivers among the object's components, in their order, as of _receiversSeen components.
    std::vector<std::pair<Component*, IAnimationEventReceiver*>> _receivers;
    size_t _receiversSeen = 0;
};

}  // namespace eng
