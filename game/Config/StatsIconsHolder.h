#pragma once

#include "engine/resources/Sprite.h"

// The two icons of one statistic's widget rows.
struct StatsIconsHolder {
    const eng::Sprite* ColoredIcon = nullptr;  // may be none
    const eng::Sprite* SimpleIcon = nullptr;   // may be none
};
