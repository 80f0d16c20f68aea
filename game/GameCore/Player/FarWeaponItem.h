#pragma once

#include "engine/core/Component.h"

// The root of every item's visual template: the copies on the hero's far body and near hands.
class FarWeaponItem : public eng::Component {
public:
    // A left-hand copy keeps the template's scale; any other is mirrored along x.
    void SetHand(bool isLeft);
};
