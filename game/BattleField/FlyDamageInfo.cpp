/*
 * Plays one floating number in two steps. Setup writes the text, colour and start position;
 * StartFly then runs the rise, the pop and the delayed shrink and fade as separate tweens. Setup
 * has to come first, because the fade reads the label's colour when the flight starts.
 */
#include "BattleField/FlyDamageInfo.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

void FlyDamageInfo::OnCreate() { _baseScale = transform().localScale(); }

void FlyDamageInfo::Setup(float amount, const glm::vec3& position, bool isRed) {
    // Halves go to the even neighbour; every hit shows at least "1".
    long shown = static_cast<long>(std::nearbyint(static_cast<double>(amount)));
    if (shown == 0) shown = 1;
    if (_amount) {
        _amount->text = fmt::format("{0}", shown);
        _amount->color = isRed ? eng::Color{1.0f, 0.0f, 0.0f, 1.0f} : eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    transform().SetPosition(position);
}

void FlyDamageInfo::StartFly(const glm::vec3& targetPosition, eng::TweenCallback onComplete) {
    eng::TweenManager& tweens = eng::Tweens();
    eng::Transform& t = transform();
    // A number used again may still have tweens from its last flight; left running, they would
    // write position, scale and colour against the new ones.
    tweens.Kill(&t);
    if (_amount) tweens.Kill(_amount);

    t.SetLocalScale(glm::vec3(0.0f));
    eng::tween::Move(t, targetPosition, FLY_TIME).SetEase(eng::Ease::OutQuad);
    eng::tween::Scale(t, _baseScale, POP_TIME).SetEase(eng::Ease::OutSine);
    // The pop is over at 0.25 s, so the two scale tweens do not overlap; this one runs from 0.75 s
    // to 1.0 s and ends with the rise.
    eng::tween::Scale(t, _baseScale * 0.5f, POP_TIME).SetDelay(FADE_DELAY).SetEase(eng::Ease::InSine);

    if (!_amount) {
        // Without a label there is nothing to fade; the number still comes back in time.
        tweens.DelayedCall(FLY_TIME, std::move(onComplete))
            .SetTarget(&t)
            .SetLivenessCheck(eng::tween::AliveWhile(gameObject()));
        return;
    }
    const eng::Color start = _amount->color;
    eng::Ref<eng::Text> label(_amount);
    // Ends at 0.75 + 0.25 = 1.0 s, so onComplete runs as the rise finishes. The callbacks hold a
    // Ref, which lets the liveness check notice a destroyed label.
    tweens
        .To<glm::vec4>([label] { return label->color.ToVec4(); },
                       [label](glm::vec4 c) { label->color = eng::Color::FromVec4(c); },
                       glm::vec4(start.r, start.g, start.b, 0.0f), POP_TIME)
        .SetDelay(FADE_DELAY)
        .SetEase(eng::Ease::InSine)
        .SetTarget(_amount)
        .SetLivenessCheck([label] { return static_cast<bool>(label); })
        .OnComplete(std::move(onComplete));
}
