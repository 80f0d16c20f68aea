#pragma once

#include "BattleField/EnemyView.h"

// The tutorial's enemy: in place of the loot roll it drops two level-1 axes, each its own item,
// and the first of them to arrive in the inventory, at tutorial step 4, pauses the battle for the
// tutorial and points the player at the inventory button.
class TutorEnemyView : public EnemyView {
public:
    using EnemyView::EnemyView;

    static constexpr int DROPS = 2;
    static constexpr int LIFTED_BUTTON_ORDER = 2;

    void DropLoot() override;
    // The first of its drops has arrived.
    bool IsCollectedLoot() const { return _isCollectedLoot; }

private:
    void OnDropArrived();

    bool _isCollectedLoot = false;
};
