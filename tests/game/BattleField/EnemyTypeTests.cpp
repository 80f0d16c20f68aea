/*
 * Checks that each listed enemy type keeps its number and turns into its name and back, and that
 * other text is refused.
 */
#include "BattleField/EnemyType.h"

#include <gtest/gtest.h>

namespace {

// The names key the enemy templates of the configuration asset.
TEST(EnemyType, NamesAndValuesRoundTrip) {
    struct Case {
        EnemyType type;
        int value;
        const char* name;
    };
    // The numbers are spelled out so that reordering the enumerators fails here instead of
    // silently changing their values.
    const Case cases[] = {{EnemyType::PeasantWithClub, 0, "PeasantWithClub"},
                          {EnemyType::CrossbowMan, 1, "CrossbowMan"},
                          {EnemyType::Knight, 2, "Knight"},
                          {EnemyType::PeasantWithFork, 3, "PeasantWithFork"},
                          {EnemyType::PeasantWithStones, 4, "PeasantWithStones"},
                          {EnemyType::PeasantWithTorch, 5, "PeasantWithTorch"},
                          {EnemyType::SpearMan, 6, "SpearMan"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        EXPECT_STREQ(ToString(c.type), c.name);
        EXPECT_EQ(ParseEnemyType(c.name), c.type);
    }
    // Parsing is case-sensitive, and an unmatched name gives no value rather than a default type.
    EXPECT_EQ(ParseEnemyType("knight"), std::nullopt);
    EXPECT_EQ(ParseEnemyType(""), std::nullopt);
}

}  // namespace
