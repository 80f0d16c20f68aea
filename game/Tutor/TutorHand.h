#pragma once

#include "engine/core/Component.h"

// Marks the tutorial overlay's pointing hand; the hand's animator sits among its children.
class TutorHand : public eng::Component {};
