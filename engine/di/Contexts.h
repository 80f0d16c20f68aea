#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace eng {

class DiContainer;

// A component that declares bindings into a scope. Its own injected fields are set from the
// scope (and its parents) before InstallBindings runs.
class MonoInstaller : public Component {
public:
    virtual void InstallBindings(DiContainer& container) = 0;
};

// Marks the object that carries a scene's scope; its installers are the MonoInstaller
// components on the same object, in component order.
class SceneContext : public Component {};

// The object of the process-wide project scope: content registers it as the template
// "ProjectContext"; its installers are the MonoInstaller components on its root.
class ProjectContext : public Component {};

}  // namespace eng
