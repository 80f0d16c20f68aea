/*
 * Keeps a collider in the physics world's raycast list while it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace eng {

void Collider::OnEnable() { Physics::Add(this); }
void Collider::OnDisable() { Physics::Remove(this); }

}  // namespace eng
