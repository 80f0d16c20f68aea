#pragma once

// The battle window's buttons, as its view reports them.
enum class BattleWindowInputEnum {
    LeftHandAttack = 0,
    RightHandAttack = 1,
};
