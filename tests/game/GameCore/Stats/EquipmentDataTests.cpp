/*
 * Checks how an equipment item is filled from the configuration row its id names, with the Config
 * found through the project scope. The fixture publishes a small table before each of its tests,
 * and the items made in the test bodies look their rows up there. The tests cover the objects an
 * item shares with its row, the limits on merge progress, and the state left when the row is
 * absent. The last test runs without the fixture and needs an empty project scope, so it relies on
 * the teardown clearing it.
 */
#include "GameCore/Stats/EquipmentData.h"

#include "Config/Config.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "support/EquipmentRows.h"

#include <gtest/gtest.h>

namespace {

using eng::LogLevel;

// A Config in the project scope, as the project installer binds it.
class EquipmentDataTest : public ::testing::Test {
protected:
    // Must finish before an item is constructed, because the constructors already read the table.
    // The numbers in a row are level and maximum merge progress: Sword 2 with 3 becomes Sword_2,
    // which accepts progress up to 3.
    void SetUp() override {
        config.SetEquipmentData(MakeTable({
            MakeRow(EquipmentType::Sword, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 5}}),
            MakeRow(EquipmentType::Sword, 2, 3),
            MakeRow(EquipmentType::Mace, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL}),
            MakeRow(EquipmentType::Torch, 1, 0),
            MakeRow(EquipmentType::Torch, 2, 0),
        }));
        container.BindInstance(&config);
        eng::DiContainer::SetProject(&container);
    }
    // The scope holds the address of a fixture member, so it is cleared before the fixture is
    // destroyed.
    void TearDown() override { eng::DiContainer::SetProject(nullptr); }

    // Returns the row itself, not a copy, so tests can compare the addresses of its tables and
    // change them in place.
    const EquipmentConfigData& Row(const std::string& id) { return config.EquipmentData().at(id); }

    Config config;
    eng::DiContainer container;
};

TEST_F(EquipmentDataTest, ItemsOfOneRowShareItsStatsAndSlotsObjects) {
    eng::LogCapture log;
    EquipmentData a(EquipmentType::Sword, 1, 0);
    // Kind and level joined by an underscore form the id, so both constructors reach the same row.
    EquipmentData b("Sword_1", 0);
    EquipmentData mace(EquipmentType::Mace, 1, 0);

    EXPECT_EQ(a.Id(), "Sword_1");
    EXPECT_EQ(a.EquipmentType(), EquipmentType::Sword);
    EXPECT_EQ(b.EquipmentType(), EquipmentType::Sword);
    EXPECT_EQ(a.Level(), 1);
    EXPECT_EQ(a.PowerScore(), 10);
    EXPECT_EQ(a.DisplayName(), "Sword_1 name");
    EXPECT_EQ(a.Stats(), Row("Sword_1").Stats.get());
    EXPECT_EQ(a.EquipmentSlots(), Row("Sword_1").EquipmentSlots.get());
    EXPECT_EQ(b.Stats(), a.Stats());
    EXPECT_EQ(b.EquipmentSlots(), a.EquipmentSlots());
    // Equal contents, distinct rows: the merge test must tell them apart by identity.
    EXPECT_EQ(*mace.EquipmentSlots(), *a.EquipmentSlots());
    EXPECT_NE(mace.EquipmentSlots(), a.EquipmentSlots());
    // A later change of the row's table shows through every item.
    Row("Sword_1").Stats->ChangeStat(StatsType::MeleeDamage, 7, false);
    EXPECT_EQ(b.Stats()->GetStat(StatsType::MeleeDamage)->Value(), 7.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A bad progress is not fatal: 5 exceeds the maximum of 3, so it is logged and progress stays 0,
// while level, stats and power score are still taken from the row.
TEST_F(EquipmentDataTest, ConstructorRejectsProgressAboveTheRowsMaximumButFillsTheItem) {
    eng::LogCapture log;
    EquipmentData item(EquipmentType::Sword, 2, 5);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Invalid merge progress: 5. Must be between 1 and 3."});
    EXPECT_EQ(item.CurrentMergeProgress(), 0);
    EXPECT_EQ(item.Level(), 2);
    EXPECT_EQ(item.Stats(), Row("Sword_2").Stats.get());
    EXPECT_EQ(item.PowerScore(), 20);

    // The maximum itself is allowed.
    EquipmentData saved("Sword_2", 3);
    EXPECT_EQ(saved.CurrentMergeProgress(), 3);
}

// A rejected value is logged and leaves the earlier progress in place. A row maximum of 0 sets no
// upper limit, so Torch_1 takes 100, yet negative values are still refused.
TEST_F(EquipmentDataTest, SetMergeProgressBounds) {
    struct Case {
        const char* id;
        int progress;
        bool accepted;
    };
    const Case cases[] = {
        {"Sword_2", 0, true},   {"Sword_2", 3, true},   {"Sword_2", 1, true},   {"Sword_2", 4, false},
        {"Sword_2", -1, false}, {"Torch_1", 100, true}, {"Torch_1", -1, false},
    };
    for (const Case& c : cases) {
        EquipmentData item(c.id, 0);
        item.SetMergeProgress(1);  // a known previous value
        // Capturing starts after the preparation, so only the call under test can add lines.
        eng::LogCapture log;
        item.SetMergeProgress(c.progress);
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.progress));
        EXPECT_EQ(item.CurrentMergeProgress(), c.accepted ? c.progress : 1);
        if (c.accepted) {
            EXPECT_EQ(log.Lines().size(), 0u);
        } else {
            EXPECT_EQ(log.Texts(LogLevel::Error),
                      std::vector<std::string>{fmt::format("Invalid merge progress: {0}. Must be between 1 and {1}.",
                                                           c.progress, item.MaxMergeProgress())});
        }
    }
}

// Both conditions are needed: Torch_2 has maximum 0 but level 2, and Sword_1 has level 1 but
// maximum 2.
TEST_F(EquipmentDataTest, IsSpecialIsLevelOneThatCannotMerge) {
    EXPECT_TRUE(EquipmentData("Torch_1", 0).IsSpecial());
    EXPECT_FALSE(EquipmentData("Torch_2", 0).IsSpecial());
    EXPECT_FALSE(EquipmentData("Sword_1", 0).IsSpecial());
}

// The maximum is looked up by id at each call and not stored in the item, so one item reads 2,
// then 0, as the table is replaced. IsSpecial follows it, since the level stays 1.
TEST_F(EquipmentDataTest, MaxMergeProgressFollowsTheConfigOnEveryRead) {
    EquipmentData item("Sword_1", 0);
    EXPECT_EQ(item.MaxMergeProgress(), 2);
    EXPECT_FALSE(item.IsSpecial());
    config.SetEquipmentData(MakeTable({MakeRow(EquipmentType::Sword, 1, 0)}));
    EXPECT_EQ(item.MaxMergeProgress(), 0);
    EXPECT_TRUE(item.IsSpecial());
    // With its row gone, an existing item reads a maximum of 0.
    config.SetEquipmentData(MakeTable({}));
    EXPECT_EQ(item.MaxMergeProgress(), 0);
}

TEST_F(EquipmentDataTest, IdWithoutRowLogsOnceAndLeavesTheItemUnfilled) {
    eng::LogCapture log;
    EquipmentData fromId("Axe_9", 4);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Equipment data for ID Axe_9 not found in config."});
    EXPECT_EQ(fromId.Id(), "Axe_9");
    EXPECT_EQ(fromId.EquipmentType(), EquipmentType::EmptyHand);
    EXPECT_EQ(fromId.Level(), 0);
    EXPECT_EQ(fromId.EquipmentSlots(), nullptr);
    EXPECT_EQ(fromId.Stats(), nullptr);
    EXPECT_EQ(fromId.CurrentMergeProgress(), 0);
    EXPECT_EQ(fromId.PowerScore(), 0);
    EXPECT_EQ(fromId.DisplayName(), "");
    EXPECT_EQ(fromId.MaxMergeProgress(), 0);
    // The maximum reads 0 here too, but the level is 0 rather than 1, so the item is not special.
    EXPECT_FALSE(fromId.IsSpecial());
    // Counted again after the getters ran: reading an unfilled item adds no further error line.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    log.Clear();
    EquipmentData fromKind(EquipmentType::Axe, 9, 0);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Equipment data for ID Axe_9 not found in config."});
    EXPECT_EQ(fromKind.EquipmentType(), EquipmentType::Axe);  // this constructor keeps its argument
    EXPECT_EQ(fromKind.Level(), 0);
    EXPECT_EQ(fromKind.Stats(), nullptr);
}

TEST(EquipmentDataWithoutConfig, ReadsAsAMissingRow) {
    // Stops the test if a scope is still set, since the checks below would then say nothing about
    // a missing one.
    ASSERT_EQ(eng::DiContainer::Project(), nullptr);
    eng::LogCapture log;
    EquipmentData item("Sword_1", 0);
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              std::vector<std::string>{"Equipment data for ID Sword_1 not found in config."});
    EXPECT_EQ(item.Level(), 0);
    EXPECT_EQ(item.MaxMergeProgress(), 0);
}

}  // namespace
