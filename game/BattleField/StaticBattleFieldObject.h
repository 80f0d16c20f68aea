#pragma once

#include "engine/core/Component.h"

// Gives a static world object its draw order from its depth, once, on start. An object without
// a sorting group is left alone.
class StaticBattleFieldObject : public eng::Component {
public:
    void OnStart() override;
};
