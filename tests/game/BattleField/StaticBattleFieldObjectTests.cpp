/*
 * Checks that the sorting order is computed from world depth when the object starts and is not
 * updated afterwards, and that an object without a sorting group is tolerated.
 */
#include "BattleField/StaticBattleFieldObject.h"
#include "engine/render/SortingGroup.h"
#include "support/EngineFixture.h"

TEST_F(EngineTest, AStaticObjectTakesItsDrawOrderFromItsDepthOnce) {
    auto* parent = E().CreateObject("Parent");
    parent->transform().SetPosition({0, 0, 2.0f});
    auto* object = E().CreateObject("Rock", &parent->transform());
    object->transform().SetLocalPosition({3, 1, 0.5f});  // world depth 2.5
    auto* group = object->AddComponent<eng::SortingGroup>();
    object->AddComponent<StaticBattleFieldObject>();
    E().CreateObject("Bare")->AddComponent<StaticBattleFieldObject>();  // no group: left alone

    E().Step();
    EXPECT_EQ(group->sortingOrder, 29988);
    // Moves the world depth from 2.5 to -8, so a recomputed order would differ.
    object->transform().SetLocalPosition({object->transform().localPosition().x, object->transform().localPosition().y, -10});
    E().Step();
    EXPECT_EQ(group->sortingOrder, 29988);
}
