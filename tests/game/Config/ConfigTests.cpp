#include "Config/Config.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/EquipmentRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using eng::LogLevel;

class ConfigTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Resources::Clear(); }
};

TEST_F(ConfigTest, RowIdIsKindAndLevel) {
    struct Case {
        EquipmentType type;
        int level;
        const char* id;
    };
    const Case cases[] = {{EquipmentType::Sword, 1, "Sword_1"},
                          {EquipmentType::BodyArmor, 3, "BodyArmor_3"},
                          {EquipmentType::EmptyHand, 1, "EmptyHand_1"},
                          {EquipmentType::Torch, 12, "Torch_12"}};
    for (const Case& c : cases) {
        EquipmentConfigData row;
        row.EquipmentType = c.type;
        row.Level = c.level;
        EXPECT_EQ(row.Id(), c.id);
    }
}

TEST_F(ConfigTest, NewRowsOwnDistinctSlotListsAndFullStatTables) {
    EquipmentConfigData a, b;
    EXPECT_NE(a.EquipmentSlots.get(), b.EquipmentSlots.get());
    EXPECT_NE(a.Stats.get(), b.Stats.get());
    EXPECT_EQ(a.Stats->StatsDictionary().size(), 5u);
}

TEST_F(ConfigTest, EquipmentIconIsLoadedOnceAndAMissIsLoggedOnceUntilTheCacheIsDropped) {
    eng::Resources::RegisterSprite("UiEquipmentIcons/Sword_1");
    Config config;
    eng::LogCapture log;

    const eng::Sprite* sword = config.GetEquipmentIcon("Sword_1");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->name, "UiEquipmentIcons/Sword_1");

    const std::string miss = "Equipment icon for Axe_7 not found in Resources/UiEquipmentIcons.";
    EXPECT_EQ(config.GetEquipmentIcon("Axe_7"), nullptr);
    EXPECT_EQ(config.GetEquipmentIcon("Axe_7"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{miss});

    // The miss stays cached even once the sprite exists.
    eng::Resources::RegisterSprite("UiEquipmentIcons/Axe_7");
    EXPECT_EQ(config.GetEquipmentIcon("Axe_7"), nullptr);

    config.ClearCache();
    log.Clear();
    EXPECT_NE(config.GetEquipmentIcon("Axe_7"), nullptr);
    EXPECT_EQ(config.GetEquipmentIcon("Sword_1"), sword);
    EXPECT_EQ(log.Lines().size(), 0u);

    EXPECT_EQ(config.GetEquipmentIcon("Mace_3"), nullptr);
    config.OnEditorValidate();
    EXPECT_EQ(config.GetEquipmentIcon("Mace_3"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The headless engine's templates are opaque here; a marker address stands in for one.
std::shared_ptr<eng::Template> FakeTemplate(int& marker) {
    return std::shared_ptr<eng::Template>(std::shared_ptr<void>(), reinterpret_cast<eng::Template*>(&marker));
}

TEST_F(ConfigTest, ConfigureEquipmentPrefabsKeepsRowsWithATemplateInTableOrder) {
    int sword = 0, torch = 0;
    eng::Resources::RegisterTemplate("EquipmentSets/EquipmentFar/EquipmentFar_Torch_2", FakeTemplate(torch));
    eng::Resources::RegisterTemplate("EquipmentSets/EquipmentFar/EquipmentFar_Sword_1", FakeTemplate(sword));
    Config config;
    config.SetEquipmentData(MakeTable({MakeRow(EquipmentType::Torch, 2, 0), MakeRow(EquipmentType::Mace, 1, 2),
                                       MakeRow(EquipmentType::Sword, 1, 2)}));
    ConfigMap<std::string, eng::Template*> stale;
    stale.emplace("Axe_1", reinterpret_cast<eng::Template*>(&sword));
    config.SetEquipmentsPrefabs(std::move(stale));
    eng::LogCapture log;

    config.ConfigureEquipmentPrefabs();

    auto& prefabs = config.EquipmentsPrefabs();
    ASSERT_EQ(prefabs.size(), 2u);
    EXPECT_EQ(prefabs.begin()->first, "Torch_2");
    EXPECT_EQ(prefabs.at("Torch_2"), reinterpret_cast<eng::Template*>(&torch));
    EXPECT_EQ(prefabs.at("Sword_1"), reinterpret_cast<eng::Template*>(&sword));
    EXPECT_EQ(prefabs.count("Axe_1"), 0u);
    EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
