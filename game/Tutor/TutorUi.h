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
// must touch, a point of the world or an element of the screen, or shows the drag to make. The
// overlay's tweens are tagged with it and die with it.
class TutorUi : public eng::Component {
public:
    static constexpr const char* POINTED_TRIGGER = "PointedTrigger";
    static constexpr const char* UP_STOP_TRIGGER = "UpStopTrigger";
    static constexpr const char* DOWN_STOP_TRIGGER = "DownStopTrigger";
    // The drag gesture, in seconds: finger up before the press, pressed before the move, and the
    // rest at the end before the loop starts again from the start position.
    static constexpr float GESTURE_PRESS_DELAY = 0.3f;
    static constexpr float GESTURE_HOLD_BEFORE_MOVE = 0.2f;
    static constexpr float GESTURE_REST_AT_END = 0.5f;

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
    // Shows a drag from startPosition to endPosition (world positions), without end: finger up
    // at the start, pressed, moved over `duration` seconds, lifted, a rest, and again from the
    // start. One loop lasts duration + 1 s.
    void MovePointerBetween2Positions(const glm::vec3& startPosition, const glm::vec3& endPosition, float duration);

protected:
    void OnDestroy() override;

private:
    void SetTrigger(const char* trigger);

    ::TutorHand* _tutorHand = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;  // injected
};
