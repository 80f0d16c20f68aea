/*
 * Plays the shipped tutorial headless and checks the order of its steps, the equipped item at the
 * end, the log and the preferences file. One loop advances the player a frame at a time and
 * samples the save model and the file's text. The checks after the loop work on those samples and
 * on the captured log, so the player can already be gone by then.
 */
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Stats/EquipmentData.h"
#include "SaveModels/SaveGameModel.h"
#include "System/SaveManager.h"
#include "content/Player.h"
#include "engine/core/FloatJson.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

// The shipped record that starts the tutorial, played by the autoplay device through the real
// content: it follows the hand through every step to the end, and the preferences file is written
// once, by the last merge, before the quit's regular write.
TEST(TutorialRun, AutoplayFollowsEveryStepFromAStoredMinusOneToTheEnd) {
    TempDir dir;
    const std::filesystem::path prefs = dir / "prefs.json";
    const std::string shipped = TempDir::Read(eng::Resources::ContentDirectory() + "/Prefs/TutorialStart.json");
    ASSERT_FALSE(shipped.empty());
    TempDir::Write(prefs, shipped);

    eng::LogCapture log;
    PlayerOptions options;
    options.prefsFile = prefs;
    options.frames = 60 * 180;
    options.autoplay = true;
    options.seed = 3;
    std::vector<int> steps;
    // Starts with the shipped text, so the unchanged file does not count as a write and a size of
    // 2 later means one change.
    std::vector<std::string> fileVersions{shipped};
    std::string leftArmAtEnd;
    int framesAfterEnd = 0;
    {
        HeadlessPlayer player(options);
        while (player.Step() && framesAfterEnd < 60 * 5) {
            auto* c = player.engine().SceneContainer();
            auto* save = c ? c->TryResolve<SaveGameModel>() : nullptr;
            // Without a scene container or a save model there is nothing to sample; such frames
            // skip the file check as well.
            if (!save) continue;
            // Only changes are recorded: a step lasting many frames gives one entry, while a
            // return to an earlier step would add another.
            if (steps.empty() || steps.back() != save->TutorialStepIndex) {
                steps.push_back(save->TutorialStepIndex);
                if (save->TutorialStepIndex == -2) {
                    auto* hero = c->Resolve<PlayerController>();
                    auto* left = hero->PlayerEquipments().Find(EquipmentSlot::ArmL);
                    leftArmAtEnd = left ? (*left)->Id() : "-";
                }
            }
            if (const std::string now = TempDir::Read(prefs); now != fileVersions.back()) {
                fileVersions.push_back(now);
                // Written where the tutorial ends, not before.
                EXPECT_EQ(save->TutorialStepIndex, -2);
            }
            // Runs up to 300 frames past the end, so that a late second write would still be seen.
            if (!steps.empty() && steps.back() == -2) ++framesAfterEnd;
        }
        player.Quit();
    }
    EXPECT_THAT(steps, ::testing::ElementsAre(-1, 0, 1, 2, 3, 4, 5, 6, -2));
    EXPECT_EQ(leftArmAtEnd, "Axe_2");
    ASSERT_EQ(fileVersions.size(), 2u);
    // The file is JSON whose save key holds a string that is JSON itself, hence two parses.
    const auto stored = eng::FloatJson::parse(fileVersions[1]);
    const auto record = eng::FloatJson::parse(stored.at(SaveManager::SAVE_KEY).get<std::string>());
    EXPECT_EQ(record.at("TutorialStepIndex").get<int>(), -2);
    EXPECT_EQ(record.at("PlayerEquipments").at("ArmL").at("Id").get<std::string>(), "Axe_2");

    std::vector<std::string> stepLines;
    for (const std::string& text : log.Texts(eng::LogLevel::Info))
        if (text.rfind("Tutorial step", 0) == 0) stepLines.push_back(text);
    EXPECT_THAT(stepLines, ::testing::ElementsAre("Tutorial step 0", "Tutorial step 1", "Tutorial step 2",
                                                  "Tutorial step 3", "Tutorial step 4", "Tutorial step 5",
                                                  "Tutorial step 6", "Tutorial step -2"));
    // This one error text is tolerated, however often it appears; any other fails.
    for (const std::string& e : log.Texts(eng::LogLevel::Error)) EXPECT_EQ(e, "Invalid switch to move animation");
    EXPECT_TRUE(log.Texts(eng::LogLevel::Warning).empty());
}
