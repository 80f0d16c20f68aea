/*
 * Feeds JSON assets to Config::FromJson and checks both the values that come out and the exact log
 * lines written on the way. The fixture registers the sprites and templates that its valid asset
 * names, then each test uses that asset as it is or breaks one part of a copy. A bad part costs
 * only itself: a row or entry is skipped, or a member reads as zero, null or empty, and one line
 * tells why. Only an asset that cannot be read or is not an object yields no config at all.
 */
#include "Config/Config.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using eng::LogLevel;
using Json = nlohmann::ordered_json;

// Makes a template pointer out of the marker's address through the aliasing constructor of
// shared_ptr. The owner passed in is empty, so nothing is ever deleted, and the marker has to
// outlive the registration. There is no template behind the pointer: it may be compared but not
// dereferenced.
std::shared_ptr<eng::Template> FakeTemplate(int& marker) {
    return std::shared_ptr<eng::Template>(std::shared_ptr<void>(), reinterpret_cast<eng::Template*>(&marker));
}

// A small asset with every member valid; each test breaks one part of it.
class ConfigJsonTest : public ::testing::Test {
protected:
    // Registration has to come before any FromJson call, because the loader looks the paths up
    // while it reads and logs those it does not find.
    void SetUp() override {
        for (const char* s : {"S/Empty", "S/HpColored", "S/HpSimple", "S/SlotArmR", "S/BgSpecial", "S/BgEmpty", "S/Bg1",
                              "S/World1", "S/SlotBg", "S/Hand0", "S/Hand1"})
            eng::Resources::RegisterSprite(s);
        eng::Resources::RegisterTemplate("T/Sword_1", FakeTemplate(swordTemplate));
        eng::Resources::RegisterTemplate("T/Knight", FakeTemplate(knightTemplate));
        // The three equipment rows differ in their stats on purpose: the first leaves the second
        // pair out, the second gives it an empty type, and the third names Health in both pairs.
        // The ids used elsewhere in the asset are built from type and level, such as Sword_1, and
        // need a row here. The fractional numbers are exact in binary, so the tests can compare
        // floats with EXPECT_EQ.
        asset = Json::parse(R"({
          "EquipmentData": [
            {"EquipmentType": "EmptyHand", "EquipmentSlots": "ArmR/ArmL", "Level": 1, "DisplayedName": "Bare",
             "PointsForMerge": 0, "Stat1Type": "MeleeDamage", "Stat1Value": 2, "PowerScore": 0},
            {"EquipmentType": "Sword", "EquipmentSlots": "ArmR", "Level": 1, "DisplayedName": "Sword",
             "PointsForMerge": 2, "Stat1Type": "MeleeDamage", "Stat1Value": 5, "Stat2Type": "", "Stat2Value": 0,
             "PowerScore": 5},
            {"EquipmentType": "BodyArmor", "EquipmentSlots": "Body", "Level": 2, "DisplayedName": "Mail",
             "PointsForMerge": 0, "Stat1Type": "Health", "Stat1Value": 10, "Stat2Type": "Health", "Stat2Value": 30.5,
             "PowerScore": 12}
          ],
          "EquipmentsPrefabs": {"Sword_1": "T/Sword_1"},
          "EmptyEquipmentSlotsId": {"ArmR": "EmptyHand_1"},
          "EnemiesPrefabs": {"Knight": "T/Knight"},
          "LevelDropData": [
            {"LevelIndex": 2, "StageIndex": 3, "PoolType": "Rare", "EquipmentType": "Sword", "EquipmentLevel": 1}
          ],
          "PlayerMeleeAttackDistance": 1.5,
          "PlayerRangeAttackDistance": 8,
          "PlayerSeeEnemyDistance": 12.25,
          "PlayerDodgeCoolDown": 0.75,
          "EmptyInventorySprite": "S/Empty",
          "StatsIcons": {"Health": {"ColoredIcon": "S/HpColored", "SimpleIcon": "S/HpSimple"}},
          "PlayerEquipmentEmptySlotIcons": {"ArmR": "S/SlotArmR"},
          "EquipmentLevelToItemBGSpriteMap": {"-1": "S/BgSpecial", "0": "S/BgEmpty", "1": "S/Bg1"},
          "EquipmentLevelToWorldItemBGSpriteMap": {"1": "S/World1"},
          "EmptyPlayerEquipmentSlotBg": "S/SlotBg",
          "NearHandSprites": ["S/Hand0", "S/Hand1"]
        })");
    }
    // The registry outlives a test, while the registered template pointers refer to members of
    // this fixture, so they have to be dropped before it is destroyed.
    void TearDown() override { eng::Resources::Clear(); }

    // Turns a null sprite into the text "none", so a sprite that failed to load gives a readable
    // mismatch instead of a crash.
    static const char* SpriteName(const eng::Sprite* s) { return s ? s->name.c_str() : "none"; }

    Json asset;
    // Only the addresses matter: two separate ints give two distinct pointers, so mixed-up
    // templates would be noticed.
    int swordTemplate = 0, knightTemplate = 0;
};

TEST_F(ConfigJsonTest, ValidAssetLoadsEveryMemberWithoutALogLine) {
    // Has to exist before FromJson runs to catch its lines.
    eng::LogCapture log;
    auto config = Config::FromJson(asset);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);

    auto& table = config->EquipmentData();
    ASSERT_EQ(table.size(), 3u);
    // In alphabetical order BodyArmor_2 would come first, so this shows that iteration begins with
    // the asset's first row.
    EXPECT_EQ(table.begin()->first, "EmptyHand_1");
    const EquipmentConfigData& hand = table.at("EmptyHand_1");
    // The slash-separated text "ArmR/ArmL" becomes two slots in the order written.
    EXPECT_EQ(*hand.EquipmentSlots, (std::vector<EquipmentSlot>{EquipmentSlot::ArmR, EquipmentSlot::ArmL}));
    const EquipmentConfigData& sword = table.at("Sword_1");
    EXPECT_EQ(sword.EquipmentType, EquipmentType::Sword);
    EXPECT_EQ(sword.Level, 1);
    EXPECT_EQ(sword.DisplayedName, "Sword");
    EXPECT_EQ(sword.PointsForMerge, 2);
    EXPECT_EQ(sword.PowerScore, 5);
    EXPECT_EQ(*sword.EquipmentSlots, std::vector<EquipmentSlot>{EquipmentSlot::ArmR});
    // One stat set, the others present at 0 in the table's usual order.
    std::vector<std::pair<StatsType, float>> swordStats;
    for (auto& [type, value] : sword.Stats->StatsDictionary()) swordStats.emplace_back(type, value.Value());
    EXPECT_EQ(swordStats, (std::vector<std::pair<StatsType, float>>{{StatsType::MeleeDamage, 5.0f},
                                                                    {StatsType::RangeDamage, 0.0f},
                                                                    {StatsType::Armor, 0.0f},
                                                                    {StatsType::Health, 0.0f},
                                                                    {StatsType::AttackSpeed, 0.0f}}));
    // A second pair naming the same stat wins.
    EXPECT_EQ(table.at("BodyArmor_2").Stats->GetStat(StatsType::Health)->Value(), 30.5f);

    EXPECT_EQ(config->EquipmentsPrefabs().at("Sword_1"), reinterpret_cast<eng::Template*>(&swordTemplate));
    EXPECT_EQ(config->EnemiesPrefabs().at(EnemyType::Knight), reinterpret_cast<eng::Template*>(&knightTemplate));
    EXPECT_EQ(config->EmptyEquipmentSlotsId().at(EquipmentSlot::ArmR), "EmptyHand_1");
    ASSERT_EQ(config->LevelDropData().size(), 1u);
    // Level 2 and stage 3 differ, so swapped fields would not pass.
    const LevelDropData& drop = config->LevelDropData()[0];
    EXPECT_EQ(drop.LevelIndex, 2);
    EXPECT_EQ(drop.StageIndex, 3);
    EXPECT_EQ(drop.PoolType, PoolType::Rare);
    EXPECT_EQ(drop.EquipmentType, EquipmentType::Sword);
    EXPECT_EQ(drop.EquipmentLevel, 1);

    EXPECT_EQ(config->PlayerMeleeAttackDistance(), 1.5f);
    // Written as the integer 8 in the asset: a distance needs no decimal point to count as a
    // number.
    EXPECT_EQ(config->PlayerRangeAttackDistance(), 8.0f);
    EXPECT_EQ(config->PlayerSeeEnemyDistance(), 12.25f);
    EXPECT_EQ(config->PlayerDodgeCoolDown(), 0.75f);
    EXPECT_STREQ(SpriteName(config->EmptyInventorySprite()), "S/Empty");
    EXPECT_STREQ(SpriteName(config->StatsIcons().at(StatsType::Health).ColoredIcon), "S/HpColored");
    EXPECT_STREQ(SpriteName(config->StatsIcons().at(StatsType::Health).SimpleIcon), "S/HpSimple");
    EXPECT_STREQ(SpriteName(config->PlayerEquipmentEmptySlotIcons().at(EquipmentSlot::ArmR)), "S/SlotArmR");
    // JSON keys are text, so "-1" has to be parsed into the number, sign included.
    EXPECT_STREQ(SpriteName(config->EquipmentLevelToItemBGSpriteMap().at(-1)), "S/BgSpecial");
    EXPECT_STREQ(SpriteName(config->EquipmentLevelToItemBGSpriteMap().at(0)), "S/BgEmpty");
    EXPECT_STREQ(SpriteName(config->EquipmentLevelToWorldItemBGSpriteMap().at(1)), "S/World1");
    EXPECT_STREQ(SpriteName(config->EmptyPlayerEquipmentSlotBg()), "S/SlotBg");
    ASSERT_EQ(config->NearHandSprites().size(), 2u);
    EXPECT_STREQ(SpriteName(config->NearHandSprites()[1]), "S/Hand1");
}

TEST_F(ConfigJsonTest, BadEquipmentRowIsSkippedWithOneLineAndTheRestLoads) {
    struct Case {
        const char* row;
        const char* reason;
    };
    // Each object row has a single fault, so the reason does not depend on the order of the
    // loader's checks. Type names must match in case, which is why "sword" fails, and None is
    // refused although the enum has it. Numbers are not converted: "1" and 1.5 are both no
    // integer. The double slash in "ArmR//ArmL" leaves an empty slot name between the two. A stat
    // type that is given needs its value, even when only the second pair is used.
    const Case cases[] = {
        {R"({"EquipmentType": "Swrd", "EquipmentSlots": "ArmR", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("EquipmentType" names no EquipmentType: "Swrd")"},
        {R"({"EquipmentType": "sword", "EquipmentSlots": "ArmR", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("EquipmentType" names no EquipmentType: "sword")"},
        {R"({"EquipmentType": "None", "EquipmentSlots": "ArmR", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("EquipmentType" None is not an item kind)"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR", "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"(missing "Level")"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR", "Level": "1", "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("Level" is not an integer)"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR", "Level": 1.5, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("Level" is not an integer)"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR", "Level": 0, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("Level" must be 1 or more)"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR//ArmL", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("EquipmentSlots" names no slot: "")"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "Arm", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("EquipmentSlots" names no slot: "Arm")"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": ["ArmR"], "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         R"("EquipmentSlots" is not a string)"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "Stat1Type": "Speed", "Stat1Value": 1, "PowerScore": 0})",
         R"("Stat1Type" names no StatsType: "Speed")"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "Stat2Type": "Armor", "PowerScore": 0})",
         R"(missing "Stat2Value")"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "Stat1Type": "Armor", "Stat1Value": "5", "PowerScore": 0})",
         R"("Stat1Value" is not a number)"},
        {R"({"EquipmentType": "Axe", "EquipmentSlots": "ArmR", "Level": 1, "DisplayedName": "", "PointsForMerge": 0})",
         R"(missing "PowerScore")"},
        {R"({"EquipmentType": "Sword", "EquipmentSlots": "ArmL", "Level": 1, "DisplayedName": "", "PointsForMerge": 0, "PowerScore": 0})",
         "duplicate id Sword_1"},
        {R"([1, 2])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A copy, so that the damage of one case does not reach the next.
        Json broken = asset;
        auto& rows = broken["EquipmentData"];
        // Index 2 is the third row, and the log counts from 1, hence "row 3". Placed here, the
        // broken row comes after the valid Sword_1, which the duplicate case needs, and before
        // BodyArmor_2, which shows that loading goes on past the fault.
        rows.insert(rows.begin() + 2, Json::parse(c.row));
        eng::LogCapture log;
        auto config = Config::FromJson(broken);
        ASSERT_NE(config, nullptr);
        // Comparing the whole list also rules out a second error for the same row.
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{std::string("Config: EquipmentData row 3 skipped: ") + c.reason + "."});
        // Four rows went in and one was skipped.
        EXPECT_EQ(config->EquipmentData().size(), 3u);
        EXPECT_EQ(config->EquipmentData().count("BodyArmor_2"), 1u);
        // The first Sword_1 is the one kept.
        EXPECT_EQ(*config->EquipmentData().at("Sword_1").EquipmentSlots,
                  std::vector<EquipmentSlot>{EquipmentSlot::ArmR});
    }
}

TEST_F(ConfigJsonTest, BadMemberIsLoggedAndFallsBackToNone) {
    // Pairs one change to the asset with the error line it must cause and a check of what the
    // config then holds.
    struct Case {
        const char* name;
        std::function<void(Json&)> breakIt;
        const char* line;
        std::function<bool(const Config&)> fallback;
    };
    // What remains depends on the kind of member. Drop rows and map entries with a bad key or item
    // are left out, a bad number reads as 0, and a bad sprite reads as null but keeps its entry or
    // place. A map of the wrong JSON type becomes an empty one.
    const Case cases[] = {
        {"drop pool",
         [](Json& j) {
             // Appended behind the valid drop, so it is row 2 and the size must stay 1.
             j["LevelDropData"].push_back(Json::parse(
                 R"({"LevelIndex": 1, "StageIndex": 1, "PoolType": "Epic", "EquipmentType": "Sword", "EquipmentLevel": 1})"));
         },
         R"(Config: LevelDropData row 2 skipped: "PoolType" names no PoolType: "Epic".)",
         [](const Config& c) { return c.LevelDropData().size() == 1; }},
        {"drop of an item without a row",
         [](Json& j) {
             // Both names are valid here; the row fails because type and level together give
             // Axe_3, which no equipment row defines.
             j["LevelDropData"].push_back(Json::parse(
                 R"({"LevelIndex": 1, "StageIndex": 1, "PoolType": "Ordinary", "EquipmentType": "Axe", "EquipmentLevel": 3})"));
         },
         "Config: LevelDropData row 2 skipped: no EquipmentData row for Axe_3.",
         [](const Config& c) { return c.LevelDropData().size() == 1; }},
        {"drop row missing a field", [](Json& j) { j["LevelDropData"][0].erase("StageIndex"); },
         R"(Config: LevelDropData row 1 skipped: missing "StageIndex".)",
         [](const Config& c) { return c.LevelDropData().empty(); }},
        {"distance", [](Json& j) { j["PlayerSeeEnemyDistance"] = "far"; },
         "Config: PlayerSeeEnemyDistance is missing or not a number.",
         [](const Config& c) { return c.PlayerSeeEnemyDistance() == 0.0f && c.PlayerMeleeAttackDistance() == 1.5f; }},
        {"missing cooldown", [](Json& j) { j.erase("PlayerDodgeCoolDown"); },
         "Config: PlayerDodgeCoolDown is missing or not a number.",
         [](const Config& c) { return c.PlayerDodgeCoolDown() == 0.0f; }},
        {"unknown sprite", [](Json& j) { j["EmptyInventorySprite"] = "S/Nope"; },
         R"(Config: EmptyInventorySprite: sprite "S/Nope" not found.)",
         [](const Config& c) { return c.EmptyInventorySprite() == nullptr; }},
        {"unknown stat key", [](Json& j) { j["StatsIcons"]["Speed"] = j["StatsIcons"]["Health"]; },
         R"(Config: StatsIcons entry "Speed" skipped: no StatsType of that name.)",
         [](const Config& c) { return c.StatsIcons().size() == 1; }},
        {"stat icon missing a sprite", [](Json& j) { j["StatsIcons"]["Health"]["SimpleIcon"] = "S/Nope"; },
         R"(Config: StatsIcons entry "Health" SimpleIcon: sprite "S/Nope" not found.)",
         [](const Config& c) {
             // One lost sprite must not take the other icon or the whole entry with it.
             auto& h = c.StatsIcons().at(StatsType::Health);
             return h.SimpleIcon == nullptr && h.ColoredIcon != nullptr;
         }},
        {"level key", [](Json& j) { j["EquipmentLevelToItemBGSpriteMap"]["1a"] = "S/Bg1"; },
         R"(Config: EquipmentLevelToItemBGSpriteMap entry "1a" skipped: no level of that name.)",
         [](const Config& c) { return c.EquipmentLevelToItemBGSpriteMap().size() == 3; }},
        {"empty-slot item without a row", [](Json& j) { j["EmptyEquipmentSlotsId"]["Body"] = "EmptyBody_1"; },
         R"(Config: EmptyEquipmentSlotsId entry "Body" skipped: no EquipmentData row for EmptyBody_1.)",
         [](const Config& c) { return c.EmptyEquipmentSlotsId().count(EquipmentSlot::Body) == 0; }},
        {"hand sprite", [](Json& j) { j["NearHandSprites"][0] = 5; },
         "Config: NearHandSprites element 0 is not a sprite path.",
         [](const Config& c) {
             // The bad element stays as null rather than being removed, so S/Hand1 keeps index 1.
             // Elements are counted from 0 in this log line, unlike the rows of the tables.
             return c.NearHandSprites().size() == 2 && c.NearHandSprites()[0] == nullptr &&
                    c.NearHandSprites()[1] != nullptr;
         }},
        {"enemy map not an object", [](Json& j) { j["EnemiesPrefabs"] = Json::array(); },
         "Config: EnemiesPrefabs is missing or not an object.",
         [](const Config& c) { return c.EnemiesPrefabs().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json broken = asset;
        // Works on the parsed copy, so the loader sees well-formed JSON with wrong content.
        c.breakIt(broken);
        // A fresh capture for each case keeps lines of earlier cases out of the comparison.
        eng::LogCapture log;
        auto config = Config::FromJson(broken);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{c.line});
        EXPECT_TRUE(c.fallback(*config));
        // The equipment table has to come through whole, whichever other member was broken.
        EXPECT_EQ(config->EquipmentData().size(), 3u);
    }
}

TEST_F(ConfigJsonTest, UnregisteredTemplateIsAWarningAndReadsAsNone) {
    // SpearMan is a known enemy name, so only the template path is at fault. Unlike an unknown
    // sprite, this gives a warning and no error.
    asset["EnemiesPrefabs"]["SpearMan"] = "T/SpearMan";
    eng::LogCapture log;
    auto config = Config::FromJson(asset);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  R"(Config: EnemiesPrefabs entry "SpearMan": template "T/SpearMan" is not registered.)"});
    // The entry itself is kept with a null template; at() would throw if it had been skipped. Code
    // that takes a template from this map therefore has to check it for null.
    EXPECT_EQ(config->EnemiesPrefabs().at(EnemyType::SpearMan), nullptr);
    EXPECT_NE(config->EnemiesPrefabs().at(EnemyType::Knight), nullptr);
}

TEST_F(ConfigJsonTest, MissingOrUnusableAssetGivesNone) {
    // The content directory is a setting shared by the whole process, so the old value is kept to
    // be put back.
    const std::string contentDir = eng::Resources::ContentDirectory();
    const auto empty = std::filesystem::temp_directory_path() / "torvane-config-test-empty";
    // Does not fail if an earlier run left the directory behind; the test needs it to hold no
    // Config asset.
    std::filesystem::create_directories(empty);
    eng::Resources::SetContentDirectory(empty.string());
    eng::LogCapture log;
    EXPECT_EQ(Config::Load(), nullptr);
    // Restored right after the load and before the next check, so that later tests find their
    // content again.
    eng::Resources::SetContentDirectory(contentDir);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Config: the asset \"Config\" is missing or unreadable."});

    // Drops the line of the failed load, so the next comparison sees only what FromJson writes.
    log.Clear();
    // An array is valid JSON but has no members to read, so the result is null rather than a
    // config full of fallbacks.
    EXPECT_EQ(Config::FromJson(Json::array()), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Config: the asset is not a JSON object."});
}

}  // namespace
