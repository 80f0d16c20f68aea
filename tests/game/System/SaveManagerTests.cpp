/*
 * Checks how a save record is written as JSON, read back and protected when its text can't be
 * read. Most tests put text under the save key with Store, load it through the manager and compare
 * the record and the log. An unreadable record gives the default one and an error, stays under its
 * key after the load, and is found under a second key once a save has replaced it. Missing or
 * blank text gives the default without an error. The last tests do the same with plain files,
 * where a failed load also ends in a default record.
 */
#include "System/SaveManager.h"

#include "engine/core/FloatJson.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefsStore.h"
#include "support/ScopedPrefs.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using eng::LogLevel;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Compared character by character, so the order of members, the number forms and the null for each
// empty cell are all part of the format. Coins, health and damage appear twice, under the private
// name and then under the property name.
constexpr const char* kDefaultText =
    R"({"IsFirstRun":true,"LocationIndex":1,"StageIndex":1,"HealthUpgradeLevel":1,"DamageUpgradeLevel":1,)"
    R"("TutorialStepIndex":-2,"PlayerEquipments":{"ArmL":{"Id":"Sword_1","MergeProgress":0},)"
    R"("ArmR":{"Id":"Mace_1","MergeProgress":0}},"InventoryEquipments":[null,null,null,null,null,null,null,null],)"
    R"("_coins":0,"_playerHealth":0.0,"_playerDamage":0.0,"Coins":0,"PlayerHealth":0.0,"PlayerDamage":0.0})";

// A record that differs from the default in every member.
SaveGameModel VariedRecord() {
    SaveGameModel m;
    m.IsFirstRun = false;
    m.LocationIndex = 3;
    m.StageIndex = 2;
    m.HealthUpgradeLevel = 4;
    m.DamageUpgradeLevel = 5;
    m.TutorialStepIndex = -1;
    // The default record has an item in this slot, so a loader that merged the stored map into the
    // default one would bring it back.
    m.PlayerEquipments.Erase(EquipmentSlot::ArmL);
    m.PlayerEquipments.Set(EquipmentSlot::Body, EquipmentSaveData("BodyArmor_2", 3));
    // The first and last of the eight cells are filled, so a shift in position would show.
    m.InventoryEquipments[0] = EquipmentSaveData("Axe_1", 1);
    m.InventoryEquipments[7] = EquipmentSaveData("Torch_3", 0);
    m.Coins(120);
    // 0.1 has no exact binary form, so this value shows whether a float survives being written as
    // text.
    m.PlayerHealth(0.1f);
    m.PlayerDamage(2.5f);
    return m;
}

// Compares bytes because NaN is not equal to itself and 0.0 equals -0.0.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class SaveManagerTest : public ::testing::Test {
protected:
    // Writes straight to the key, past the manager, so a test can store text that no save would
    // produce.
    void Store(const std::string& text) { _prefs.Store().SetString(SaveManager::SAVE_KEY, text); }
    std::string Stored() { return _prefs.Store().GetString(SaveManager::SAVE_KEY); }

    ScopedPrefs _prefs;
    eng::LogCapture _log;
    SaveManager _manager;
};

TEST_F(SaveManagerTest, FreshInstallStartsFromTheDefaultRecord) {
    SaveGameModel m = _manager.LoadSaveGameData();
    EXPECT_TRUE(m.IsFirstRun);
    EXPECT_EQ(m.LocationIndex, 1);
    EXPECT_EQ(m.StageIndex, 1);
    EXPECT_EQ(m.HealthUpgradeLevel, 1);
    EXPECT_EQ(m.DamageUpgradeLevel, 1);
    EXPECT_EQ(m.TutorialStepIndex, -2);
    EXPECT_EQ(m.PlayerEquipments, (SaveGameModel::EquipmentMap{{EquipmentSlot::ArmL, {"Sword_1", 0}},
                                                               {EquipmentSlot::ArmR, {"Mace_1", 0}}}));
    for (const auto& cell : m.InventoryEquipments) EXPECT_FALSE(cell.has_value());
    EXPECT_EQ(m.Coins(), 0);
    EXPECT_EQ(m.PlayerHealth(), 0.0f);
    EXPECT_EQ(m.PlayerDamage(), 0.0f);
    // A missing record is the normal first start and must not leave a line in the log.
    EXPECT_EQ(_log.Lines().size(), 0u);
}

TEST_F(SaveManagerTest, DefaultRecordIsStoredInTheFixedFormat) {
    _manager.SaveGameData(SaveGameModel());
    EXPECT_EQ(Stored(), kDefaultText);
    EXPECT_TRUE(_manager.LoadSaveGameData() == SaveGameModel());
}

TEST_F(SaveManagerTest, SaveAndDebugSaveStoreTheSameText) {
    const SaveGameModel record = VariedRecord();
    _manager.SaveGameData(record);
    const std::string saved = Stored();
    // Wiped in between, so the text compared below can only come from the second save.
    Store("");
    _manager.DebugSaveGameData(record);
    EXPECT_EQ(Stored(), saved);
    // An empty slot is left out of the map, while an empty inventory cell is written as null,
    // because a cell is known by its position alone.
    EXPECT_THAT(saved, HasSubstr(R"("PlayerEquipments":{"ArmR":{"Id":"Mace_1","MergeProgress":0},)"
                                 R"("Body":{"Id":"BodyArmor_2","MergeProgress":3}})"));
    EXPECT_THAT(saved, HasSubstr(R"("InventoryEquipments":[{"Id":"Axe_1","MergeProgress":1},null,null,null,null,)"
                                 R"(null,null,{"Id":"Torch_3","MergeProgress":0}])"));
}

TEST(SaveManager, RecordSurvivesARestartThroughThePrefsFile) {
    TempDir dir;
    SaveManager manager;
    {
        // This store is closed before the next one opens the same file, as in a restart, so the
        // record can only have come through the file.
        ScopedPrefs prefs(dir / "prefs.json");
        manager.SaveGameData(VariedRecord());
    }
    ScopedPrefs restarted(dir / "prefs.json");
    EXPECT_TRUE(manager.LoadSaveGameData() == VariedRecord());
}

TEST_F(SaveManagerTest, FloatsAreWrittenShortestAndReadBackExactly) {
    const float inf = std::numeric_limits<float>::infinity();
    // Each number has the fewest digits that still give the same float. JSON has no form for
    // infinity or NaN, so those are written as strings and must be read back from them.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {3.0f, "3.0"},
        {1.5f, "1.5"},
        {0.0f, "0.0"},
        {-2.75f, "-2.75"},
        {123456.79f, "123456.79"},
        {1e-7f, "1e-07"},
        {16777216.0f, "1.6777216e+07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {inf, "\"Infinity\""},
        {-inf, "\"-Infinity\""},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SaveGameModel record;
        record.PlayerHealth(c.value);
        _manager.SaveGameData(record);
        // The comma closes the number; without it, 0.1 would also match a longer text such as
        // 0.10000000149.
        EXPECT_THAT(Stored(), HasSubstr(std::string("\"_playerHealth\":") + c.text + ","));
        EXPECT_THAT(Stored(), HasSubstr(std::string("\"PlayerHealth\":") + c.text + ","));
        EXPECT_TRUE(SameBits(_manager.LoadSaveGameData().PlayerHealth(), c.value));
    }
    EXPECT_EQ(_log.Lines().size(), 0u);
}

TEST_F(SaveManagerTest, InvalidJsonLogsTheReaderMessageAndKeepsTheText) {
    const std::string broken = R"({"Coins":5,)";
    Store(broken);
    // Loading alone must not overwrite the broken text, which is still checked under its own key
    // before the save.
    SaveGameModel m = _manager.LoadSaveGameData();
    EXPECT_TRUE(m == SaveGameModel());
    ASSERT_EQ(_log.Count(LogLevel::Error), 1);
    EXPECT_THAT(_log.Texts(LogLevel::Error)[0], StartsWith("[json.exception.parse_error"));
    EXPECT_EQ(Stored(), broken);
    // The next save replaces it; the copy beside it stays.
    _manager.SaveGameData(m);
    EXPECT_NE(Stored(), broken);
    EXPECT_EQ(eng::Prefs().GetString(SaveManager::UNREADABLE_SAVE_KEY), broken);
}

TEST_F(SaveManagerTest, ARecordNestedTooDeepIsUnreadableAndKept) {
    // 100000 open brackets could exhaust the stack of a reader that recurses without a limit; here
    // the depth is refused at 128 and reported like any other unreadable record.
    const std::string deep = R"({"PlayerEquipments":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Store(deep);
    EXPECT_TRUE(_manager.LoadSaveGameData() == SaveGameModel());
    EXPECT_EQ(_log.Texts(LogLevel::Error), std::vector<std::string>{"JSON nested deeper than 128 levels"});
    _manager.SaveGameData(SaveGameModel());
    EXPECT_EQ(eng::Prefs().GetString(SaveManager::UNREADABLE_SAVE_KEY), deep);
}

TEST_F(SaveManagerTest, ASaveKeyThatHoldsNoTextIsAnUnreadableRecordAndIsKept) {
    const std::function<void(eng::PrefsStore&)> stores[] = {
        [](eng::PrefsStore& p) { p.SetInt(SaveManager::SAVE_KEY, 5); },
        [](eng::PrefsStore& p) { p.SetFloat(SaveManager::SAVE_KEY, 2.5f); },
        [](eng::PrefsStore& p) { p.SetFloat(SaveManager::SAVE_KEY, std::numeric_limits<float>::quiet_NaN()); },
    };
    for (const auto& store : stores) {
        _log.Clear();
        // Also removes the copy kept by the previous case; otherwise the next one would go under a
        // numbered key.
        _prefs.Store().DeleteAll();
        store(_prefs.Store());
        EXPECT_TRUE(_manager.LoadSaveGameData() == SaveGameModel());
        EXPECT_EQ(_log.Texts(LogLevel::Error),
                  std::vector<std::string>{
                      "The save record under TORVANE_2_SAVE_KEY is not text; starting from a default record"});
        _manager.SaveGameData(SaveGameModel());
        EXPECT_EQ(Stored(), kDefaultText);
        EXPECT_TRUE(_prefs.Store().HasKey(SaveManager::UNREADABLE_SAVE_KEY));
        // The kept copy is still a number and not a text, so the value was moved as it was and not
        // converted.
        EXPECT_FALSE(_prefs.Store().HasString(SaveManager::UNREADABLE_SAVE_KEY));
    }
}

TEST(SaveManager, AnObjectUnderTheSaveKeyIsKeptAsItWasInTheFile) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    TempDir::Write(file, R"({"TORVANE_2_SAVE_KEY":{"Coins":5}})");
    eng::LogCapture log;
    SaveManager manager;
    {
        ScopedPrefs prefs(file);
        EXPECT_TRUE(manager.LoadSaveGameData() == SaveGameModel());
        // The kept object is the original value from the file, not a string holding its text, as
        // the file contents below show.
        manager.SaveGameData(SaveGameModel());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The record is a JSON text inside a JSON file; dumping it as a string adds the quotes and
    // escapes it has there.
    EXPECT_EQ(TempDir::Read(file),
              std::string(R"({"TORVANE_2_SAVE_KEY":)") + eng::FloatJson(kDefaultText).dump() +
                  R"(,"TORVANE_2_SAVE_KEY_UNREADABLE":{"Coins":5}})");
}

TEST_F(SaveManagerTest, EachUnreadableRecordIsKeptBesideTheEarlierOnes) {
    // Each text breaks off inside an object, so each round leaves one more kept record.
    for (const char* text : {"{one", "{two", "{three"}) {
        Store(text);
        _manager.LoadSaveGameData();
        _manager.SaveGameData(SaveGameModel());
    }
    // The first key has no number and the second ends in _2, so an earlier copy is not overwritten
    // by a later one.
    EXPECT_EQ(SaveManager::UnreadableSaveKey(1), SaveManager::UNREADABLE_SAVE_KEY);
    EXPECT_EQ(SaveManager::UnreadableSaveKey(2), "TORVANE_2_SAVE_KEY_UNREADABLE_2");
    EXPECT_EQ(eng::Prefs().GetString(SaveManager::UnreadableSaveKey(1)), "{one");
    EXPECT_EQ(eng::Prefs().GetString(SaveManager::UnreadableSaveKey(2)), "{two");
    EXPECT_EQ(eng::Prefs().GetString(SaveManager::UnreadableSaveKey(3)), "{three");
    EXPECT_EQ(_log.Count(LogLevel::Error), 3);
}

TEST_F(SaveManagerTest, NullOrEmptyTextGivesTheDefaultSilently) {
    // A lone null, empty text and blanks count as having no record, so they give no error.
    for (const char* text : {"null", "", "  \n"}) {
        SCOPED_TRACE(text);
        Store(text);
        EXPECT_TRUE(_manager.LoadSaveGameData() == SaveGameModel());
    }
    EXPECT_EQ(_log.Lines().size(), 0u);
}

TEST_F(SaveManagerTest, MembersPresentApplyInTextOrderOverTheDefaults) {
    // Members are applied as they come, so when both names of a value are present the later one
    // wins: Coins 9 followed by _coins 3 gives 3. Unknown members are skipped with everything
    // inside them, and an integer is accepted where a float is expected.
    const struct {
        const char* text;
        std::function<void(const SaveGameModel&)> check;
    } cases[] = {
        {R"({"LocationIndex":2})",
         [](const SaveGameModel& m) {
             EXPECT_EQ(m.LocationIndex, 2);
             EXPECT_EQ(m.TutorialStepIndex, -2);  // missing: default
             EXPECT_EQ(m.PlayerEquipments, SaveGameModel().PlayerEquipments);
         }},
        {R"({"TutorialStepIndex":-1})", [](const SaveGameModel& m) { EXPECT_EQ(m.TutorialStepIndex, -1); }},
        {R"({"Unknown":{"x":[1]},"StageIndex":4,"Extra":"y"})",
         [](const SaveGameModel& m) { EXPECT_EQ(m.StageIndex, 4); }},
        // The property follows the private member in a written record and wins.
        {R"({"_coins":3,"_playerHealth":1.0,"Coins":9,"PlayerHealth":2.0})",
         [](const SaveGameModel& m) {
             EXPECT_EQ(m.Coins(), 9);
             EXPECT_EQ(m.PlayerHealth(), 2.0f);
         }},
        {R"({"Coins":9,"_coins":3})", [](const SaveGameModel& m) { EXPECT_EQ(m.Coins(), 3); }},
        {R"({"_playerDamage":7})", [](const SaveGameModel& m) { EXPECT_EQ(m.PlayerDamage(), 7.0f); }},
        {R"({"IsFirstRun":false,"HealthUpgradeLevel":6})",
         [](const SaveGameModel& m) {
             EXPECT_FALSE(m.IsFirstRun);
             EXPECT_EQ(m.HealthUpgradeLevel, 6);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Store(c.text);
        // Each load starts from a new default record, so nothing from an earlier case shows up
        // here.
        c.check(_manager.LoadSaveGameData());
    }
    EXPECT_EQ(_log.Lines().size(), 0u);
}

// One bad member rejects the whole record; the loader does not keep the good ones and fill the
// rest with defaults. The message names the member and, in the inventory, the index of the cell.
TEST_F(SaveManagerTest, AMemberOfTheWrongKindMakesTheRecordUnreadable) {
    // 1.5 is refused rather than rounded, and 3000000000 is refused because it is above
    // 2147483647, the largest 32-bit integer.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"Coins":"5"})", "\"Coins\" must be an integer, found string"},
        {R"({"LocationIndex":1.5})", "\"LocationIndex\" must be an integer, found number"},
        {R"({"StageIndex":3000000000})", "\"StageIndex\" is out of the integer range"},
        {R"({"IsFirstRun":1})", "\"IsFirstRun\" must be true or false"},
        {R"({"PlayerHealth":"much"})", "\"PlayerHealth\" must be a number, found string"},
        {R"({"TutorialStepIndex":null})", "\"TutorialStepIndex\" must be an integer, found null"},
        {R"({"PlayerEquipments":[]})", "\"PlayerEquipments\" must be an object"},
        {R"({"PlayerEquipments":{"Head":{"Id":"Sword_1"}}})", "unknown slot \"Head\""},
        {R"({"PlayerEquipments":{"ArmL":null}})", "\"PlayerEquipments\".ArmL must be an item object"},
        {R"({"InventoryEquipments":null})", "\"InventoryEquipments\" must be an array"},
        {R"({"InventoryEquipments":[null,5]})", "\"InventoryEquipments\"[1] must be an item object"},
        {R"({"InventoryEquipments":[{"MergeProgress":1}]})", "\"InventoryEquipments\"[0] must have a string \"Id\""},
        {R"({"InventoryEquipments":[{"Id":"Axe_1","MergeProgress":"1"}]})", "MergeProgress\" must be an integer"},
        {R"([1,2])", "the record must be a JSON object, found array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        _log.Clear();
        Store(c.text);
        EXPECT_TRUE(_manager.LoadSaveGameData() == SaveGameModel());
        ASSERT_EQ(_log.Count(LogLevel::Error), 1);
        EXPECT_THAT(_log.Texts(LogLevel::Error)[0], HasSubstr(c.message));
        // The rejected text is still under its key, ready to be kept when the next save comes.
        EXPECT_EQ(Stored(), c.text);
    }
}

TEST_F(SaveManagerTest, StoredEquipmentMapReplacesTheDefaultOne) {
    // ArmL is absent here but filled in the default record, so it must come back empty. The item
    // without MergeProgress gets 0.
    Store(R"({"PlayerEquipments":{"Body":{"Id":"BodyArmor_2","MergeProgress":3},"ArmR":{"Id":"Axe_1"}}})");
    EXPECT_EQ(_manager.LoadSaveGameData().PlayerEquipments,
              (SaveGameModel::EquipmentMap{{EquipmentSlot::Body, {"BodyArmor_2", 3}},
                                           {EquipmentSlot::ArmR, {"Axe_1", 0}}}));  // ArmL stays empty

    // An empty object is a valid map with no equipment and does not bring back the default items.
    Store(R"({"PlayerEquipments":{}})");
    EXPECT_TRUE(_manager.LoadSaveGameData().PlayerEquipments.Empty());
}

TEST_F(SaveManagerTest, ShortInventoryIsPaddedWithEmptyCells) {
    Store(R"({"InventoryEquipments":[null,{"Id":"Sword_2","MergeProgress":4}]})");
    SaveGameModel m = _manager.LoadSaveGameData();
    EXPECT_FALSE(m.InventoryEquipments[0]);
    EXPECT_EQ(m.InventoryEquipments[1], EquipmentSaveData("Sword_2", 4));
    // Two cells are stored, so cells 2 to 7 are filled in as empty, without a message.
    for (int i = 2; i < SaveGameModel::InventoryCapacity; ++i) EXPECT_FALSE(m.InventoryEquipments[i]) << i;
    EXPECT_EQ(_log.Lines().size(), 0u);
}

TEST_F(SaveManagerTest, LongInventoryKeepsTheFirstCellsAndNamesTheDroppedOnes) {
    // Ten cells for eight places: indexes 0 to 7 are kept, while 8 and 9 are dropped and named in
    // the log with their contents. This is no reason to reject the record, unlike a member of the
    // wrong kind.
    Store(R"({"InventoryEquipments":[{"Id":"Mace_1","MergeProgress":0},null,null,null,null,null,null,)"
          R"({"Id":"Axe_1","MergeProgress":2},{"Id":"Sword_3","MergeProgress":5},null],"Coins":7})");
    SaveGameModel m = _manager.LoadSaveGameData();
    EXPECT_EQ(m.InventoryEquipments[0], EquipmentSaveData("Mace_1", 0));
    EXPECT_EQ(m.InventoryEquipments[7], EquipmentSaveData("Axe_1", 2));
    EXPECT_EQ(m.Coins(), 7);  // the rest of the record still loads
    EXPECT_EQ(_log.Texts(LogLevel::Error),
              std::vector<std::string>{"Save record: \"InventoryEquipments\" holds 10 cells, more than 8; "
                                       "dropped cells 8 (Sword_3, 5), 9 (empty)"});
}

TEST(SaveManager, ClearGameSaveDeletesTheRecordWithoutFlushing) {
    TempDir dir;
    ScopedPrefs prefs(dir / "prefs.json");
    SaveManager manager;
    // Clearing with no record stored must be harmless.
    SaveManager::ClearGameSave();  // nothing stored: nothing happens
    manager.SaveGameData(VariedRecord());

    SaveManager::ClearGameSave();
    EXPECT_FALSE(prefs.Store().HasKey(SaveManager::SAVE_KEY));
    EXPECT_TRUE(manager.LoadSaveGameData() == SaveGameModel());
    // A second store reads the file itself and still finds the record, so clearing changed the
    // values in memory and wrote nothing to disk.
    EXPECT_TRUE(eng::PrefsStore(dir / "prefs.json").HasKey(SaveManager::SAVE_KEY));
}

TEST(SaveManager, DataFilesRoundTripAsIndentedJson) {
    TempDir dir;
    eng::LogCapture log;
    SaveManager manager;
    // The space in the name makes the encoded address below differ from the plain path.
    const std::string path = (dir / "my save.json").string();
    manager.SaveDataToFile(VariedRecord(), path);
    EXPECT_THAT(TempDir::Read(path), StartsWith("{\n  \"IsFirstRun\": false,\n  \"LocationIndex\": 3,\n"));

    // A plain path, a file address with a raw space and one with the space as %20 must all reach
    // the same file.
    for (const std::string& address : {path, "file://" + path, "file://" + (dir / "my%20save.json").string()}) {
        SCOPED_TRACE(address);
        auto result = manager.LoadDataFromFile<SaveGameModel>(address);
        // The result is ready as soon as the call returns, with no frames to wait for.
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_TRUE(result.Result() == VariedRecord());
    }
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(SaveManager, FailedFileRequestsLogTwoLinesAndGiveADefault) {
    TempDir dir;
    SaveManager manager;
    const std::string folder = (dir / "").string();  // exists, but is no file
    // A missing file, a web address and a folder all end the same way: a completed result with a
    // default record, not an exception.
    for (const std::string& address :
         {(dir / "missing.json").string(), std::string("https://example.com/save.json"), folder}) {
        SCOPED_TRACE(address);
        eng::LogCapture log;
        auto result = manager.LoadDataFromFile<SaveGameModel>(address);
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_TRUE(result.Result() == SaveGameModel());
        // Whole lines are compared, including the line end in the first one and the address
        // exactly as it was passed in.
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  (std::vector<std::string>{"Result: ConnectionError\n", "File not  loaded: " + address}));
    }
}

TEST(SaveManager, UnreadableDataFileLogsTheMessageAndGivesADefault) {
    TempDir dir;
    SaveManager manager;
    const auto file = dir / "bad.json";
    // The first text is not JSON at all; the second is valid JSON with a member of the wrong kind.
    // Both give a single error, unlike the two lines of a file that could not be opened.
    for (const char* content : {"{oops", R"({"Coins":"many"})"}) {
        SCOPED_TRACE(content);
        TempDir::Write(file, content);
        eng::LogCapture log;
        auto result = manager.LoadDataFromFile<SaveGameModel>(file.string());
        EXPECT_TRUE(result.Result() == SaveGameModel());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

}  // namespace
