#pragma once

#include "engine/core/Component.h"

// A marker of the editor's tooling in a scene; it does nothing at run time.
class EditorWrenTool : public eng::Component {};
