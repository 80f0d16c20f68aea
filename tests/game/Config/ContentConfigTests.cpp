#include "Config/Config.h"
#include "GameCore/Stats/EquipmentId.h"
#include "GameCore/Player/FarWeaponItem.h"
#include "content/ContentSprites.h"
#include "content/EquipmentTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using eng::LogLevel;

// The shipped asset must hold everything the game reads from it without checking.
class ContentConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContentSprites();
        config = Config::Load();
        ASSERT_NE(config, nullptr);
    }
    void TearDown() override { eng::Resources::Clear(); }

    bool HasRow(const std::string& id) const { return config->EquipmentData().count(id) == 1; }
    static bool HasIcon(const std::string& id) { return eng::Resources::LoadSprite("UiEquipmentIcons/" + id); }
    bool Fits(const std::string& id, EquipmentSlot slot) const {
        auto& slots = *config->EquipmentData().at(id).EquipmentSlots;
        return std::find(slots.begin(), slots.end(), slot) != slots.end();
    }
    float Stat(const std::string& id, StatsType type) const {
        return config->EquipmentData().at(id).Stats->GetStat(type)->Value();
    }

    std::unique_ptr<Config> config;
};

TEST_F(ContentConfigTest, LoadsWithoutAnErrorLine) {
    eng::LogCapture log;
    RegisterContentSprites();
    auto again = Config::Load();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
    // The tables fit the import's ranges (Equipment!A2:J100, LevelDrop!A2:E200).
    EXPECT_LE(again->EquipmentData().size(), 99u);
    EXPECT_LE(again->LevelDropData().size(), 199u);
}

TEST_F(ContentConfigTest, EveryItemTheGameCanMakeHasARowAndAnIcon) {
    std::set<std::string> ids = {"Sword_1", "Mace_1", "Axe_1", "Torch_1", "Sword_2", "BodyArmor_1", "BodyArmor_2"};
    for (auto& [slot, id] : config->EmptyEquipmentSlotsId()) ids.insert(id);
    for (auto& drop : config->LevelDropData()) ids.insert(MakeEquipmentId(drop.EquipmentType, drop.EquipmentLevel));
    for (auto& [id, row] : config->EquipmentData()) {
        EXPECT_EQ(id, row.Id());
        if (row.PointsForMerge > 0) ids.insert(MakeEquipmentId(row.EquipmentType, row.Level + 1));
        ids.insert(id);
    }
    for (const std::string& id : ids) {
        EXPECT_TRUE(HasRow(id)) << id;
        EXPECT_TRUE(HasIcon(id)) << id;
    }
    eng::LogCapture log;
    for (const std::string& id : ids) config->GetEquipmentIcon(id);
    EXPECT_EQ(log.Lines().size(), 0u);
}

// The hero shows every item it can hold: each row, the empty-slot items among them, has a visual
// template whose copies carry a FarWeaponItem at the root.
TEST_F(ContentConfigTest, EveryItemHasAVisualTemplate) {
    eng::LogCapture log;
    RegisterEquipmentTemplates();
    auto withTemplates = Config::Load();
    ASSERT_NE(withTemplates, nullptr);
    for (const eng::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find("EquipmentsPrefabs"), std::string::npos) << line.text;
    const auto& prefabs = withTemplates->EquipmentsPrefabs();
    eng::Engine engine;
    for (auto& [id, row] : withTemplates->EquipmentData()) {
        auto found = prefabs.find(id);
        ASSERT_TRUE(found != prefabs.end() && found->second) << id;
        eng::SceneObject* copy = engine.Instantiate(found->second);
        ASSERT_NE(copy, nullptr) << id;
        EXPECT_NE(copy->GetComponent<FarWeaponItem>(), nullptr) << id;
        EXPECT_GT(copy->transform().childCount(), 0) << id;
    }
    EXPECT_EQ(prefabs.size(), withTemplates->EquipmentData().size());
    // The editor's rebuild from the table finds the same templates.
    auto before = prefabs;
    withTemplates->ConfigureEquipmentPrefabs();
    EXPECT_EQ(withTemplates->EquipmentsPrefabs(), before);
}

TEST_F(ContentConfigTest, EveryLocationAndStageHasOrdinaryAndRareDrops) {
    for (int location = 1; location <= 7; ++location) {
        for (int stage = 1; stage <= 5; ++stage) {
            std::set<EquipmentType> ordinary, rare;
            for (auto& d : config->LevelDropData()) {
                if (d.LevelIndex != location || d.StageIndex != stage) continue;
                (d.PoolType == PoolType::Ordinary ? ordinary : rare).insert(d.EquipmentType);
            }
            // A chest draws three items of different kinds.
            EXPECT_GE(ordinary.size(), 3u) << location << "/" << stage;
            EXPECT_GE(rare.size(), 1u) << location << "/" << stage;
        }
    }
}

TEST_F(ContentConfigTest, ItemsFitTheirSlotsAndTheStartPlays) {
    for (auto& [id, row] : config->EquipmentData()) {
        bool body = row.EquipmentType == EquipmentType::BodyArmor || row.EquipmentType == EquipmentType::EmptyBody;
        EXPECT_EQ(Fits(id, EquipmentSlot::Body), body) << id;
        EXPECT_EQ(Fits(id, EquipmentSlot::ArmR), !body) << id;
        EXPECT_EQ(Fits(id, EquipmentSlot::ArmL), !body) << id;
    }
    for (EquipmentSlot slot : {EquipmentSlot::ArmR, EquipmentSlot::ArmL, EquipmentSlot::Body}) {
        ASSERT_EQ(config->EmptyEquipmentSlotsId().count(slot), 1u) << ToString(slot);
        EXPECT_TRUE(Fits(config->EmptyEquipmentSlotsId().at(slot), slot));
        EXPECT_NE(config->PlayerEquipmentEmptySlotIcons().at(slot), nullptr);
    }
    // The starting pair with a bare body must leave the hero alive and able to hit.
    const std::string body = config->EmptyEquipmentSlotsId().at(EquipmentSlot::Body);
    EXPECT_GT(Stat("Sword_1", StatsType::Health) + Stat("Mace_1", StatsType::Health) + Stat(body, StatsType::Health),
              0);
    EXPECT_GT(Stat("Sword_1", StatsType::MeleeDamage), 0);
    bool ranged = std::any_of(config->EquipmentData().begin(), config->EquipmentData().end(),
                              [](auto& e) { return e.second.Stats->GetStat(StatsType::RangeDamage)->Value() > 0; });
    EXPECT_TRUE(ranged);
    // The tutorial's two merges of level-1 axes need at least two merge points.
    EXPECT_GE(config->EquipmentData().at("Axe_1").PointsForMerge, 2);
}

TEST_F(ContentConfigTest, SpriteMapsCoverEveryLevelAndHandsAndStats) {
    std::set<int> levels;
    for (auto& [id, row] : config->EquipmentData()) levels.insert(row.Level);
    for (int level : levels) {
        EXPECT_NE(config->EquipmentLevelToItemBGSpriteMap().at(level), nullptr) << level;
        EXPECT_NE(config->EquipmentLevelToWorldItemBGSpriteMap().at(level), nullptr) << level;
    }
    EXPECT_NE(config->EquipmentLevelToItemBGSpriteMap().at(-1), nullptr);
    EXPECT_NE(config->EquipmentLevelToItemBGSpriteMap().at(0), nullptr);
    EXPECT_NE(config->EquipmentLevelToWorldItemBGSpriteMap().at(-1), nullptr);
    for (StatsType stat : {StatsType::Health, StatsType::MeleeDamage, StatsType::RangeDamage, StatsType::Armor,
                           StatsType::AttackSpeed}) {
        EXPECT_NE(config->StatsIcons().at(stat).ColoredIcon, nullptr) << ToString(stat);
        EXPECT_NE(config->StatsIcons().at(stat).SimpleIcon, nullptr) << ToString(stat);
    }
    ASSERT_EQ(config->NearHandSprites().size(), 2u);
    EXPECT_NE(config->NearHandSprites()[0], config->NearHandSprites()[1]);
    EXPECT_NE(config->EmptyInventorySprite(), nullptr);
    EXPECT_NE(config->EmptyPlayerEquipmentSlotBg(), nullptr);
    EXPECT_EQ(config->EquipmentsPrefabs().size(), config->EquipmentData().size());
    EXPECT_EQ(config->EnemiesPrefabs().size(), 7u);
}

}  // namespace
