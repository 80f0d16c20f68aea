/*
 * Drives the tutorial hand through its active state, its animator's triggers and its position.
 * Each pointing or drag call shows the hand first, then sets a trigger, then places it. The
 * looping drag sequence carries this component as its id, by which OnDestroy ends it.
 */
#include "Tutor/TutorUi.h"

#include "System/SceneObjectsHolder.h"
#include "Tutor/TutorHand.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace {

eng::Animator* HandAnimator(TutorHand* hand) {
    return hand ? hand->gameObject()->GetComponentInChildren<eng::Animator>(true) : nullptr;
}

}  // namespace

void TutorUi::Inject(eng::DiContainer& container) { _sceneObjectsHolder = container.TryResolve<SceneObjectsHolder>(); }

void TutorUi::ShowHand() {
    if (_tutorHand) _tutorHand->gameObject()->SetActive(true);
}

void TutorUi::HideHand() {
    if (_tutorHand) _tutorHand->gameObject()->SetActive(false);
}

void TutorUi::SetTrigger(const char* trigger) {
    if (eng::Animator* animator = HandAnimator(_tutorHand)) animator->SetTrigger(trigger);
}

void TutorUi::PointedHandWorldObject(const glm::vec3& position) {
    ShowHand();
    SetTrigger(POINTED_TRIGGER);
    // Without the holder the hand is still shown and triggered, but keeps its last position.
    if (!_tutorHand || !_sceneObjectsHolder) return;
    glm::vec2 local(0.0f);
    auto* hand = _tutorHand->gameObject()->GetComponent<eng::RectTransform>();
    // `local` is used only after a successful conversion; otherwise the hand would jump to the
    // canvas centre.
    if (hand && _sceneObjectsHolder->WorldToCanvasPoint(position, local)) hand->SetAnchoredPosition(local);
}

void TutorUi::PointedHandCanvasObject(const eng::Transform& targetTransform) {
    ShowHand();
    SetTrigger(POINTED_TRIGGER);
    if (_tutorHand) _tutorHand->transform().SetPosition(targetTransform.position());
}

void TutorUi::MovePointerBetween2Positions(const glm::vec3& startPosition, const glm::vec3& endPosition,
                                          float duration) {
    ShowHand();
    SetTrigger(UP_STOP_TRIGGER);
    if (!_tutorHand) return;
    eng::Transform& hand = _tutorHand->transform();
    hand.SetPosition(startPosition);
    // The callbacks run long after this call returns, so they hold a Ref and test it each time
    // instead of keeping a raw pointer.
    const eng::Ref<eng::Animator> animator(HandAnimator(_tutorHand));
    // Builds one callback per trigger name. Only the name's pointer is captured, so it must
    // outlive the sequence, as the class's string constants do.
    auto trigger = [animator](const char* name) {
        return [animator, name] {
            if (eng::Animator* a = animator.Get()) a->SetTrigger(name);
        };
    };
    // Each loop starts again from the beginning, the hand back at the start.
    eng::Tweens()
        .NewSequence()
        .AppendInterval(GESTURE_PRESS_DELAY)
        .AppendCallback(trigger(DOWN_STOP_TRIGGER))
        .AppendInterval(GESTURE_HOLD_BEFORE_MOVE)
        .Append(eng::tween::Move(hand, endPosition, duration).SetEase(eng::Ease::InOutSine))
        .AppendCallback(trigger(UP_STOP_TRIGGER))
        .AppendInterval(GESTURE_REST_AT_END)
        .SetLoops(-1)
        .SetId(this);
}

// The drag loops without end, so it has to be killed by its id here.
void TutorUi::OnDestroy() { eng::Tweens().Kill(this); }
