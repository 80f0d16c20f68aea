/*
 * Tests the shipped enemy templates inside the EnemyScene fixture. The first test goes from the
 * config's path table to a live enemy of each type and checks its parts, stats and starting state.
 * The second follows one crossbowman through shooting, being hit and dying, and each stage builds
 * on the state the one before left behind.
 */
#include "BattleField/HealthBar.h"
#include "BattleField/TakeDamageViewHolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "support/EnemyScene.h"

#include <nlohmann/json.hpp>

namespace {

// A new enemy type must be added here and in the config together, as the first test compares the
// two.
constexpr EnemyType ALL_TYPES[] = {EnemyType::PeasantWithClub,   EnemyType::CrossbowMan,      EnemyType::Knight,
                                   EnemyType::PeasantWithFork,   EnemyType::PeasantWithStones, EnemyType::PeasantWithTorch,
                                   EnemyType::SpearMan};

using EnemyTemplatesTest = EnemyScene;

}  // namespace

TEST_F(EnemyTemplatesTest, EveryPathTheConfigNamesIsARegisteredEnemyOfThatKind) {
    auto json = eng::Resources::LoadJson("Config");
    ASSERT_TRUE(json);
    const auto& prefabs = (*json)["EnemiesPrefabs"];
    // The count and the lookups work as a pair: `at` throws on a missing type, and a size of seven
    // rules out entries for other types.
    ASSERT_EQ(prefabs.size(), 7u);
    for (EnemyType type : ALL_TYPES) {
        const std::string path = prefabs.at(ToString(type)).get<std::string>();
        eng::Template* t = eng::Resources::LoadTemplate(path);
        ASSERT_NE(t, nullptr) << path;
        auto* enemy = container.Instantiate<EnemyView>(t);
        ASSERT_NE(enemy, nullptr) << path;
        enemy->transform().SetPosition({50, 0, 0});  // out of sight
        E().Step();
        EXPECT_EQ(enemy->EnemyType(), type);
        EXPECT_GT(enemy->MaxHealth(), 0.0f) << path;
        EXPECT_GT(enemy->Stats().GetStat(StatsType::MeleeDamage)->Value(), 0.0f) << path;
        // Holds both ways: a ranged enemy must have arrows and a melee one must have none.
        EXPECT_EQ(ArrowsOf(enemy) != nullptr, enemy->IsHaveRangeAttack()) << path;
        EXPECT_EQ(AnimatorOf(enemy)->controllerPath, "Animators/Enemy");
        EXPECT_NE(enemy->gameObject()->GetComponent<HealthBar>(), nullptr);
        EXPECT_NE(enemy->gameObject()->GetComponent<TakeDamageViewHolder>(), nullptr);
        EXPECT_EQ(enemy->CurrentState(), WarriorState::Idle);
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(EnemyTemplatesTest, AShippedEnemyShootsBlinksAndFallsApartIntoFacingParts) {
    auto* enemy = container.Instantiate<EnemyView>(eng::Resources::LoadTemplate("Enemies/CrossbowMan"));
    enemy->transform().SetPosition({0, 0, 5});
    Run(1.0f);  // in ranged reach: the first arrow has landed
    EXPECT_LT(hero->CurrentHealth(), 100.0f);

    auto meshes = enemy->gameObject()->GetComponentsInChildren<eng::MeshRenderer>();
    ASSERT_EQ(meshes.size(), 6u);
    enemy->TakeDamage(1, true);
    // No frame runs after the hit, so the blink colour has to be set within TakeDamage itself.
    for (auto* mesh : meshes) EXPECT_EQ(mesh->GetColor("_BlinkColor"), (eng::Color{1, 1, 1, 1}));

    // Far more than the remaining health, so this one blow kills; the loose parts and the Dead
    // state are also expected without another frame.
    enemy->TakeDamage(1000, true);
    auto loose = E().FindObjectsOfType<CharacterSpriteUpdater>();
    ASSERT_EQ(loose.size(), 6u);  // the six parts' copies; the parts themselves are hidden
    for (auto* part : loose) EXPECT_TRUE(part->isLookAtCameraMode());
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Dead);
}
