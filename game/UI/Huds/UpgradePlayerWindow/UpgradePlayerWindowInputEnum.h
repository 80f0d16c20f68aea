#pragma once

// The upgrade window's buttons, as its view reports them.
enum class UpgradePlayerWindowInputEnum {
    HealthButton = 0,
    DamageButton = 1,
    PlayButton = 2,
};
