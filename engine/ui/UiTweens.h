#pragma once

#include "engine/core/Color.h"
#include "engine/tween/TransformTweens.h"

#include <glm/vec2.hpp>

namespace eng {

class Graphic;
class RectTransform;

// Tweens of UI elements. Like the transform tweens, each is tagged with nothing, targets the
// element it changes (Kill(&graphic) or Kill(&rect) stops it) and dies silently once the
// element's object is destroyed.
namespace tween {

// The graphic's colour, all four channels.
Tween Color(Graphic& g, const eng::Color& end, float duration);
// Only the graphic's alpha; the other channels are left as they are on every step.
Tween Fade(Graphic& g, float endAlpha, float duration);
Tween AnchorPos(RectTransform& r, const glm::vec2& end, float duration);
// One axis of the anchored position (0 = x, 1 = y).
Tween AnchorPosAxis(RectTransform& r, int axis, float end, float duration);

}  // namespace tween
}  // namespace eng
