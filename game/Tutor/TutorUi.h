#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace eng {
class DiContainer;
class Transform;
}  // namespace eng
class SceneObjectsHolder;
class TutorHand;

// The root of one tutorial overlay: it holds the pointing hand and points it at what the player
// must touch, a point of the world or an element of the screen.
class TutorUi : public eng::Component {
public:
    static constexpr const char* POINTED_TRIGGER = "PointedTrigger";

    TutorUi() = default;
    // The overlay's hand, not owned; may be none.
    explicit TutorUi(::TutorHand* hand) : _tutorHand(hand) {}

    void Inject(eng::DiContainer& container) override;

    ::TutorHand* TutorHand() const { return _tutorHand; }
    void ShowHand();
    void HideHand();
    // Points the hand at the screen position of a world point (the world camera's projection,
    // placed in the canvas's rectangle).
    void PointedHandWorldObject(const glm::vec3& position);
    // Points the hand at a screen element: the hand takes the element's world position.
    void PointedHandCanvasObject(const eng::Transform& targetTransform);

private:
    void SetPointedTrigger();

    ::TutorHand* _tutorHand = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;  // injected
};
