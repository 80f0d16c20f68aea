#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenCallback.h"

#include <glm/vec3.hpp>

namespace eng {
class Text;
}

// A floating damage number, taken from SceneObjectsHolder::DamageFlyInfoPool for one blow: it
// pops up, rises and, in its last quarter second, shrinks to half size and fades out.
class FlyDamageInfo : public eng::Component {
public:
    static constexpr float FLY_TIME = 1.0f;       // seconds of the rise
    static constexpr float POP_TIME = 0.25f;      // seconds of the pop-up and of the fade
    static constexpr float FADE_DELAY = 0.75f;    // seconds before the shrink and fade

    FlyDamageInfo() = default;
    // amount: the number's label, in the copy's own tree; not owned.
    explicit FlyDamageInfo(eng::Text* amount) : _amount(amount) {}

    // The text is the amount rounded to the nearest integer (halves to even), 0 shown as 1; the
    // number stands at position, opaque red when isRed, else opaque white.
    void Setup(float amount, const glm::vec3& position, bool isRed);
    // Kills the number's running tweens and flies it to targetPosition; onComplete (may be empty)
    // runs when the fade ends.
    void StartFly(const glm::vec3& targetPosition, eng::TweenCallback onComplete);

    void OnCreate() override;

private:
    eng::Text* _amount = nullptr;
    glm::vec3 _baseScale{1.0f};  // the local scale at creation
};
