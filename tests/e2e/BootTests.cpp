#include "content/Player.h"
#include "engine/core/Log.h"
#include "engine/core/FloatJson.h"

#include <nlohmann/json.hpp>
#include "support/TempDir.h"

#include <gtest/gtest.h>

// Boots the shipped content through the headless player, as a person running the game would.
namespace {

struct PlayerRun {
    std::vector<std::string> notices;
    eng::LogCapture log;
};

PlayerOptions Options(const std::filesystem::path& prefs, int frames, PlayerRun& run) {
    PlayerOptions o;
    o.prefsFile = prefs;
    o.frames = frames;
    o.notice = [&run](const std::string& n) { run.notices.push_back(n); };
    return o;
}

std::string StoredRecord(const std::filesystem::path& prefs) {
    auto json = eng::FloatJson::parse(TempDir::Read(prefs));
    return json.at("TORVANE_2_SAVE_KEY").get<std::string>();
}

}  // namespace

TEST(Boot, FreshInstallLoadsTheFirstLocationAndSavesOnQuit) {
    TempDir dir;
    PlayerRun run;
    RunPlayer(Options(dir / "prefs.json", 120, run));
    EXPECT_EQ(run.notices, (std::vector<std::string>{"scene loaded \"InitBoot\"", "scene loaded \"GameScene_1\"",
                                                     "application quit"}));
    EXPECT_TRUE(run.log.Contains("Zentrik initialized successfully."));
    EXPECT_EQ(run.log.Count(eng::LogLevel::Error), 0) << run.log.Texts(eng::LogLevel::Error).front();
    auto record = eng::FloatJson::parse(StoredRecord(dir / "prefs.json"));
    EXPECT_EQ(record.at("LocationIndex"), 1);
    EXPECT_EQ(record.at("PlayerEquipments").at("ArmL").at("Id"), "Sword_1");
}

TEST(Boot, StoredLocationPicksItsScene) {
    TempDir dir;
    TempDir::Write(dir / "prefs.json",
                   R"({"TORVANE_2_SAVE_KEY":"{\"LocationIndex\":6,\"StageIndex\":1,\"TutorialStepIndex\":-2}"})");
    PlayerRun run;
    RunPlayer(Options(dir / "prefs.json", 60, run));
    ASSERT_GE(run.notices.size(), 2u);
    EXPECT_EQ(run.notices[1], "scene loaded \"GameScene_3\"");
}

TEST(Boot, CorruptRecordIsOneErrorAndADefaultRecord) {
    TempDir dir;
    TempDir::Write(dir / "prefs.json", R"({"TORVANE_2_SAVE_KEY":"{not json"})");
    PlayerRun run;
    RunPlayer(Options(dir / "prefs.json", 60, run));
    EXPECT_EQ(run.log.Count(eng::LogLevel::Error), 1);
    EXPECT_EQ(run.notices[1], "scene loaded \"GameScene_1\"");
    // Quitting wrote a default record over the unreadable text.
    EXPECT_EQ(eng::FloatJson::parse(StoredRecord(dir / "prefs.json")).at("LocationIndex"), 1);
}

TEST(Boot, StartingInAGameSceneLoadsNothingAndTurnsTheTutorialOff) {
    TempDir dir;
    TempDir::Write(dir / "prefs.json",
                   R"({"TORVANE_2_SAVE_KEY":"{\"LocationIndex\":2,\"TutorialStepIndex\":-1}"})");
    PlayerRun run;
    PlayerOptions o = Options(dir / "prefs.json", 30, run);
    o.startScene = "GameScene_1";
    RunPlayer(o);
    EXPECT_EQ(run.notices, (std::vector<std::string>{"scene loaded \"GameScene_1\"", "application quit"}));
    EXPECT_EQ(eng::FloatJson::parse(StoredRecord(dir / "prefs.json")).at("TutorialStepIndex"), -2);
}
