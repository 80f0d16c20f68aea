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
#include <fstream>
#include <set>
#include <sstream>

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

// What the spreadsheet import writes: the tables in the form the loader reads, the rest of the
// asset as it was, in the shipped file's layout.
TEST_F(ContentConfigTest, WrittenTablesLoadBackAsTheSameTables) {
    std::ifstream in(eng::Resources::ContentDirectory() + "/Config.json");
    std::stringstream text;
    text << in.rdbuf();
    auto asset = nlohmann::ordered_json::parse(text.str());
    EXPECT_EQ(Config::DumpAsset(asset), text.str());

    auto written = asset;
    written["EquipmentData"] = nlohmann::ordered_json::array();
    written["LevelDropData"] = nlohmann::ordered_json::array();
    config->WriteTablesTo(written);
    for (auto& [key, value] : asset.items()) {
        if (key == "EquipmentData" || key == "LevelDropData") continue;
        EXPECT_EQ(written[key], value) << key;
    }
    std::string dumped = Config::DumpAsset(written);
    EXPECT_NE(dumped.find(R"("Stat2Type": "AttackSpeed", "Stat2Value": 0.1,)"), std::string::npos);

    eng::LogCapture log;
    auto reloaded = Config::FromJson(nlohmann::ordered_json::parse(dumped));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto& before = config->EquipmentData();
    auto& after = reloaded->EquipmentData();
    ASSERT_EQ(after.size(), before.size());
    for (auto b = before.begin(), a = after.begin(); b != before.end(); ++b, ++a) {
        SCOPED_TRACE(b->first);
        EXPECT_EQ(a->first, b->first);
        EXPECT_EQ(a->second.EquipmentType, b->second.EquipmentType);
        EXPECT_EQ(a->second.Level, b->second.Level);
        EXPECT_EQ(*a->second.EquipmentSlots, *b->second.EquipmentSlots);
        EXPECT_EQ(a->second.DisplayedName, b->second.DisplayedName);
        EXPECT_EQ(a->second.PointsForMerge, b->second.PointsForMerge);
        EXPECT_EQ(a->second.PowerScore, b->second.PowerScore);
        auto& bs = b->second.Stats->StatsDictionary();
        auto& as = a->second.Stats->StatsDictionary();
        ASSERT_EQ(as.size(), bs.size());
        for (std::size_t i = 0; i < bs.size(); ++i) {
            EXPECT_EQ(as[i].first, bs[i].first);
            EXPECT_EQ(as[i].second.Value(), bs[i].second.Value());
        }
    }
    ASSERT_EQ(reloaded->LevelDropData().size(), config->LevelDropData().size());
    for (std::size_t i = 0; i < config->LevelDropData().size(); ++i) {
        const LevelDropData& b = config->LevelDropData()[i];
        const LevelDropData& a = reloaded->LevelDropData()[i];
        EXPECT_EQ(std::tie(a.LevelIndex, a.StageIndex, a.PoolType, a.EquipmentType, a.EquipmentLevel),
                  std::tie(b.LevelIndex, b.StageIndex, b.PoolType, b.EquipmentType, b.EquipmentLevel));
    }
}

}  // namespace
