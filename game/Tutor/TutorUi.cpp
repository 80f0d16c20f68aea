#include "Tutor/TutorUi.h"

#include "System/SceneObjectsHolder.h"
#include "Tutor/TutorHand.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"

void TutorUi::Inject(eng::DiContainer& container) { _sceneObjectsHolder = container.TryResolve<SceneObjectsHolder>(); }

void TutorUi::ShowHand() {
    if (_tutorHand) _tutorHand->gameObject()->SetActive(true);
}

void TutorUi::HideHand() {
    if (_tutorHand) _tutorHand->gameObject()->SetActive(false);
}

void TutorUi::SetPointedTrigger() {
    if (!_tutorHand) return;
    if (auto* animator = _tutorHand->gameObject()->GetComponentInChildren<eng::Animator>(true))
        animator->SetTrigger(POINTED_TRIGGER);
}

void TutorUi::PointedHandWorldObject(const glm::vec3& position) {
    ShowHand();
    SetPointedTrigger();
    if (!_tutorHand || !_sceneObjectsHolder) return;
    glm::vec2 local(0.0f);
    auto* hand = _tutorHand->gameObject()->GetComponent<eng::RectTransform>();
    if (hand && _sceneObjectsHolder->WorldToCanvasPoint(position, local)) hand->SetAnchoredPosition(local);
}

void TutorUi::PointedHandCanvasObject(const eng::Transform& targetTransform) {
    ShowHand();
    SetPointedTrigger();
    if (_tutorHand) _tutorHand->transform().SetPosition(targetTransform.position());
}
