#pragma once

#include "engine/core/Component.h"

// Marks the root of a set of item visuals in the content; it has no behaviour of its own.
class EquipmentSet : public eng::Component {};
