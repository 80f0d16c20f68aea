#pragma once

#include "engine/tween/TransformTweens.h"

namespace eng {

class SpriteRenderer;

// Tweens of world sprites. Like the transform tweens, each is tagged with nothing, targets the
// renderer it changes (Kill(&sprite) stops it) and dies silently once its object is destroyed.
namespace tween {

// Only the sprite's alpha; the other channels are left as they are on every step.
Tween Fade(SpriteRenderer& sprite, float endAlpha, float duration);

}  // namespace tween
}  // namespace eng
