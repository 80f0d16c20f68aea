/*
 * Hands component injection and template copying to the current engine, passing this container as
 * the scope.
 */
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"

namespace eng {

void DiContainer::InjectGameObject(SceneObject* root) {
    if (root) Engine::Current().InjectTree(root, *this);
}

SceneObject* DiContainer::InstantiateTemplate(Template* t, Transform* parent) {
    return Engine::Current().Instantiate(t, parent, this);
}

}  // namespace eng
