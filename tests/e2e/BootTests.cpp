/*
 * Boots the game headless against preference files in temporary folders and checks the scene
 * notices, the captured log and the save record that each run leaves behind. Five tests seed or
 * omit a stored record, let RunPlayer go through to the quit, and then compare the results. The
 * reload test steps a HeadlessPlayer by hand instead, because it has to look into the live
 * containers between scene loads.
 */
#include "SaveModels/SaveGameModel.h"
#include "System/InitBootManager.h"
#include "System/Timer.h"
#include "content/Player.h"
#include "engine/di/DiContainer.h"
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

// The notice callback keeps a reference to `run`, so the PlayerRun has to outlive the player that
// uses these options.
PlayerOptions Options(const std::filesystem::path& prefs, int frames, PlayerRun& run) {
    PlayerOptions o;
    o.prefsFile = prefs;
    o.frames = frames;
    o.notice = [&run](const std::string& n) { run.notices.push_back(n); };
    return o;
}

// The save is JSON text held as a string inside the preferences JSON, so callers must parse the
// result a second time to reach its fields. A missing key throws, which fails the test.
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
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(run.log.Count(eng::LogLevel::Error), 0) << run.log.Texts(eng::LogLevel::Error).front();
    EXPECT_EQ(run.log.Count(eng::LogLevel::Warning), 0) << run.log.Texts(eng::LogLevel::Warning).front();
    auto record = eng::FloatJson::parse(StoredRecord(dir / "prefs.json"));
    EXPECT_EQ(record.at("LocationIndex"), 1);
    EXPECT_EQ(record.at("PlayerEquipments").at("ArmL").at("Id"), "Sword_1");
}

TEST(Boot, StoredLocationPicksItsScene) {
    TempDir dir;
    // The inner quotes stay escaped because the record is a string value, not a nested object.
    // Location 6 is expected in GameScene_3, so location and scene numbers are not
    // interchangeable.
    TempDir::Write(dir / "prefs.json",
                   R"({"TORVANE_2_SAVE_KEY":"{\"LocationIndex\":6,\"StageIndex\":1,\"TutorialStepIndex\":-2}"})");
    PlayerRun run;
    RunPlayer(Options(dir / "prefs.json", 60, run));
    ASSERT_GE(run.notices.size(), 2u);
    EXPECT_EQ(run.notices[1], "scene loaded \"GameScene_3\"");
}

TEST(Boot, AStoredLocationBelowOneIsOneErrorAndTheFirstLocation) {
    TempDir dir;
    TempDir::Write(dir / "prefs.json", R"({"TORVANE_2_SAVE_KEY":"{\"LocationIndex\":-3,\"TutorialStepIndex\":-2}"})");
    PlayerRun run;
    RunPlayer(Options(dir / "prefs.json", 60, run));
    EXPECT_EQ(run.log.Texts(eng::LogLevel::Error),
              std::vector<std::string>{"Location index -3 is below 1; playing location 1"});
    ASSERT_GE(run.notices.size(), 2u);
    EXPECT_EQ(run.notices[1], "scene loaded \"GameScene_1\"");
    EXPECT_EQ(eng::FloatJson::parse(StoredRecord(dir / "prefs.json")).at("LocationIndex"), 1);
}

TEST(Boot, CorruptRecordIsOneErrorAndADefaultRecord) {
    TempDir dir;
    // The outer file is valid JSON and only the record inside it is broken, so it is the record's
    // own parsing that fails here.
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
    // The stored value was -1, so finding -2 shows that this run changed it.
    EXPECT_EQ(eng::FloatJson::parse(StoredRecord(dir / "prefs.json")).at("TutorialStepIndex"), -2);
}

// Each reload builds fresh scene services and disposes the old ones, which leave the Timer; the
// project objects stay the same.
TEST(Boot, ReloadsLeaveOnlyTheCurrentScenesServicesOnTheTimer) {
    std::vector<std::string> notices;
    PlayerOptions options;
    options.frames = 600;
    options.notice = [&](const std::string& n) { notices.push_back(n); };
    HeadlessPlayer player(options);
    // Waits for the n-th notice in total, not for n more. It gives up with false once Step reports
    // the end of the run, so a load that never comes cannot hang the test.
    auto loadsSeen = [&](std::size_t n) {
        while (notices.size() < n) {
            if (!player.Step()) return false;
        }
        for (int i = 0; i < 3; ++i) player.Step();  // the scene's components start
        return true;
    };
    ASSERT_TRUE(loadsSeen(2));
    eng::DiContainer* project = player.engine().ProjectContainer();
    auto* timer = project->Resolve<Timer>();
    auto* save = project->Resolve<SaveGameModel>();
    // Baseline taken from the first game scene. Services left behind by a reload would raise these
    // counts, and services that failed to subscribe would lower them.
    const int ticks = timer->OnTick.Count();
    const int fixedTicks = timer->OnFixedTick.Count();
    ASSERT_GT(ticks, 4);  // services, hero and enemy machines

    // Two notices exist already, so the first reload is the third notice; `reload - 2` turns 3 and
    // 4 into 1 and 2 for the failure text.
    for (std::size_t reload = 3; reload <= 4; ++reload) {
        project->Resolve<InitBootManager>()->LoadGameScene(1);
        ASSERT_TRUE(loadsSeen(reload));
        EXPECT_EQ(notices.back(), "scene loaded \"GameScene_1\"");
        EXPECT_EQ(timer->OnTick.Count(), ticks) << "reload " << reload - 2;
        EXPECT_EQ(timer->OnFixedTick.Count(), fixedTicks) << "reload " << reload - 2;
    }
    EXPECT_EQ(project->Resolve<SaveGameModel>(), save);
}
