#pragma once

#include "engine/core/Component.h"

// Marks the template of a coin flying over the UI canvas to the coin counter: the drop objects'
// screen coin and the sale coin of the scene holder. It has no behaviour.
class LootCoinsIconUi : public eng::Component {};
