/*
 * Makes tweens that drive one property of a transform. Each function hands the tween manager a
 * getter and setter for that property, then passes the new tween through Bind, which ties it to
 * the transform and to its object's lifetime. The getter and setter must address the same property
 * in the same space, because the start value read through one can be written back through the
 * other, as when a yoyo ends on an even loop.
 */
#include "engine/tween/TransformTweens.h"

namespace eng::tween {

namespace {
// The lambdas below hold a plain pointer to the transform, so they depend on this check:
// TweenCore::Step asks it before rendering, and RenderEntries does so for a nested tween. A tween
// holds a single check, so a caller that sets another replaces this one and must cover the
// object's lifetime itself.
Tween Bind(Tween t, Transform& tr) {
    return t.SetTarget(&tr).SetLivenessCheck(AliveWhile(tr.gameObject()));
}
}  // namespace

// The getter is not called here for the start value; that is read once the delay is over, so a
// Move appended to another in a sequence continues from where the first one left the transform.
// With a duration of 0 the end is applied on the first step after the delay.
Tween Move(Transform& t, const glm::vec3& end, float duration) {
    Transform* p = &t;
    return Bind(Tweens().To<glm::vec3>([p] { return p->position(); }, [p](glm::vec3 v) { p->SetPosition(v); }, end,
                                       duration),
                t);
}

Tween LocalMove(Transform& t, const glm::vec3& end, float duration) {
    Transform* p = &t;
    return Bind(Tweens().To<glm::vec3>([p] { return p->localPosition(); }, [p](glm::vec3 v) { p->SetLocalPosition(v); },
                                       end, duration),
                t);
}

// The axis indexes a glm::vec3 directly, so it must be 0, 1 or 2.
Tween LocalMoveAxis(Transform& t, int axis, float end, float duration) {
    Transform* p = &t;
    return Bind(Tweens().To<float>([p, axis] { return p->localPosition()[axis]; },
                                   [p, axis](float v) {
                                       // The whole vector is read afresh on each call and only one
                                       // component replaced, so tweens on different axes can run
                                       // together. With axis 1 and v = 5, (1, 2, 3) becomes (1, 5,
                                       // 3).
                                       glm::vec3 at = p->localPosition();
                                       at[axis] = v;
                                       p->SetLocalPosition(at);
                                   }, end, duration),
                t);
}

Tween MoveAxis(Transform& t, int axis, float end, float duration) {
    Transform* p = &t;
    return Bind(Tweens().To<float>([p, axis] { return p->position()[axis]; },
                                   [p, axis](float v) {
                                       // Reading again here keeps changes made to the other two
                                       // components since the last step.
                                       glm::vec3 pos = p->position();
                                       pos[axis] = v;
                                       p->SetPosition(pos);
                                   },
                                   end, duration),
                t);
}

Tween Scale(Transform& t, const glm::vec3& end, float duration) {
    Transform* p = &t;
    return Bind(
        Tweens().To<glm::vec3>([p] { return p->localScale(); }, [p](glm::vec3 v) { p->SetLocalScale(v); }, end, duration),
        t);
}

// All three components get the same end value: a scale of (1, 2, 1) tweened to 2 ends at (2, 2,
// 2), losing its proportions.
Tween Scale(Transform& t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }

Tween Rotate(Transform& t, const glm::quat& end, float duration) {
    Transform* p = &t;
    return Bind(
        Tweens().To<glm::quat>([p] { return p->rotation(); }, [p](glm::quat q) { p->SetRotation(q); }, end, duration),
        t);
}

Tween LocalRotate(Transform& t, const glm::quat& end, float duration) {
    Transform* p = &t;
    return Bind(Tweens().To<glm::quat>([p] { return p->localRotation(); }, [p](glm::quat q) { p->SetLocalRotation(q); },
                                       end, duration),
                t);
}

Tween PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return Bind(Tweens().Punch([p] { return p->localScale(); }, [p](glm::vec3 v) { p->SetLocalScale(v); }, punch, duration,
                               vibrato, elasticity),
                t);
}

Tween PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return Bind(Tweens().Punch([p] { return p->localPosition(); }, [p](glm::vec3 v) { p->SetLocalPosition(v); }, punch,
                               duration, vibrato, elasticity),
                t);
}

Tween Jump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
    Transform* p = &t;
    return Bind(Tweens().Jump([p] { return p->position(); }, [p](glm::vec3 v) { p->SetPosition(v); }, end, power,
                              jumps, duration),
                t);
}

Tween LocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
    Transform* p = &t;
    return Bind(Tweens().Jump([p] { return p->localPosition(); }, [p](glm::vec3 v) { p->SetLocalPosition(v); }, end, power,
                              jumps, duration),
                t);
}

// The vector is taken by value and moved on, so a caller that moves its own vector in avoids
// copying the points.
Tween Path(Transform& t, std::vector<glm::vec3> points, float duration, int resolution) {
    Transform* p = &t;
    return Bind(Tweens().Path([p] { return p->position(); }, [p](glm::vec3 v) { p->SetPosition(v); },
                              std::move(points), duration, resolution),
                t);
}

// A braced list of points selects this overload over the vector one. The list's array does not
// outlive the call expression, so the tween cannot keep referring to it.
Tween Path(Transform& t, std::initializer_list<glm::vec3> points, float duration, int resolution) {
    Transform* p = &t;
    return Bind(Tweens().Path([p] { return p->position(); }, [p](glm::vec3 v) { p->SetPosition(v); }, points, duration,
                              resolution),
                t);
}

}  // namespace eng::tween
