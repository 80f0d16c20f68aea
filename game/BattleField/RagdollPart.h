#pragma once

#include "engine/core/Component.h"

namespace eng {
class Template;
}

// Marks a body part of an enemy (an object with a rigid body under its root bones) with the
// template of its loose copy, which the enemy flings when it dies. The copy's root carries a
// rigid body and a CharacterSpriteUpdater.
class RagdollPart : public eng::Component {
public:
    RagdollPart() = default;
    explicit RagdollPart(eng::Template* copy) : copyTemplate(copy) {}

    eng::Template* copyTemplate = nullptr;  // content; not owned
};
