/*
 * Chains two conversions, world to screen through the camera and screen to canvas-local through
 * the canvas's rectangle; the second one's result is returned, so test it before using `local`.
 */
#include "System/SceneObjectsHolder.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

bool SceneObjectsHolder::WorldToCanvasPoint(const glm::vec3& world, glm::vec2& local) const {
    if (!_settings.Camera || !_settings.UiCanvas) return false;
    const glm::vec2 screen(_settings.Camera->WorldToScreenPoint(world));
    return eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(_settings.UiCanvas->rectTransform(), screen,
                                                                         local);
}
