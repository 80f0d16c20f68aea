/*
 * Builds tweens from a getter and setter pair on one graphic or rectangle, then passes each
 * through Bind for its target and lifetime. The setters write only the property or channel being
 * animated, except that a single-axis move rewrites the whole position with the other axis as it
 * currently stands.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng::tween {

namespace {
// The target is the component itself, while the liveness check follows the object that owns it.
Tween Bind(Tween t, Component& c) { return t.SetTarget(&c).SetLivenessCheck(AliveWhile(c.gameObject())); }
}  // namespace

Tween Color(Graphic& g, const eng::Color& end, float duration) {
    // The callbacks run after this function has returned, so they capture the pointer by value.
    Graphic* p = &g;
    return Bind(
        Tweens().To<glm::vec4>([p] { return p->color.ToVec4(); },
                               [p](glm::vec4 v) { p->color = eng::Color::FromVec4(v); }, end.ToVec4(), duration),
        g);
}

Tween Fade(Graphic& g, float endAlpha, float duration) {
    Graphic* p = &g;
    return Bind(Tweens().To<float>([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, endAlpha, duration),
                g);
}

Tween AnchorPos(RectTransform& r, const glm::vec2& end, float duration) {
    RectTransform* p = &r;
    return Bind(Tweens().To<glm::vec2>([p] { return p->anchoredPosition(); },
                                       [p](glm::vec2 v) { p->SetAnchoredPosition(v); }, end, duration),
                r);
}

Tween AnchorPosAxis(RectTransform& r, int axis, float end, float duration) {
    RectTransform* p = &r;
    return Bind(Tweens().To<float>([p, axis] { return p->anchoredPosition()[axis]; },
                                   [p, axis](float v) {
                                       // Read afresh on each step, so separate x and y tweens can
                                       // run on one rectangle without undoing each other.
                                       glm::vec2 pos = p->anchoredPosition();
                                       pos[axis] = v;
                                       p->SetAnchoredPosition(pos);
                                   },
                                   end, duration),
                r);
}

}  // namespace eng::tween
