#include "Tutor/TutorUi.h"

#include "System/SceneObjectsHolder.h"
#include "Tutor/TutorHand.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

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
    if (!_tutorHand || !_sceneObjectsHolder) return;
    eng::Camera* camera = _sceneObjectsHolder->Camera();
    eng::Canvas* canvas = _sceneObjectsHolder->UiCanvas();
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(position) : glm::vec3(0.0f);
    SetPointedTrigger();
    glm::vec2 local(0.0f);
    auto* hand = _tutorHand->gameObject()->GetComponent<eng::RectTransform>();
    if (canvas && hand &&
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), glm::vec2(screen), local))
        hand->SetAnchoredPosition(local);
}

void TutorUi::PointedHandCanvasObject(const eng::Transform& targetTransform) {
    ShowHand();
    SetPointedTrigger();
    if (_tutorHand) _tutorHand->transform().SetPosition(targetTransform.position());
}
