/*
 * Builds the fade from two lambdas that outlive the call, so they hold the renderer's pointer, not
 * the reference parameter.
 */
#include "engine/render/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"

namespace eng::tween {

Tween Fade(SpriteRenderer& sprite, float endAlpha, float duration) {
    SpriteRenderer* p = &sprite;
    return Tweens()
        .To<float>([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, endAlpha, duration)
        .SetTarget(p)
        .SetLivenessCheck(AliveWhile(sprite.gameObject()));
}

}  // namespace eng::tween
