/*
 * Looks up the graphic's rectangle and canvas on each call, so a changed parent or component needs
 * no update here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

void Graphic::OnCreate() { RectTransform::Ensure(gameObject()); }

}  // namespace eng
