/*
 * Starts the shipped game headless from a small stored record, taps its windows and compares what
 * they show and do with the hero's state, the open windows and the saved record. A test calls Boot
 * first, because the player that the other helpers use is created there. Tap, Frames and Label
 * then act on the running scene, while StoredRecord reads the file on disk and so reflects only
 * what has been written to it.
 */
#include "BattleField/PauseType.h"
#include "GameCore/Player/PlayerController.h"
#include "Managers/BattleManager.h"
#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowMediator.h"
#include "UI/MVP/UiManager.h"
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowMediator.h"
#include "UI/Windows/LooseWindow/LooseWindowMediator.h"
#include "UI/Windows/RunHud/RunHudMediator.h"
#include "UI/Windows/WinWindow/WinWindowMediator.h"
#include "content/AutoPlayer.h"
#include "content/Player.h"
#include "engine/core/FloatJson.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The shipped content booted from "InitBoot" with a stored record, run until the first game
// scene has loaded and its screen has faded in. Presses go through the input device.
class BootedGame : public ::testing::Test {
protected:
    // The record goes in as a string value under the save key, so its JSON is escaped inside the
    // outer JSON; StoredRecord undoes both layers. The loop steps until two notices have arrived
    // and fails if Step() returns false before that.
    void Boot(const std::string& record) {
        TempDir::Write(prefs(), nlohmann::json{{"TORVANE_2_SAVE_KEY", record}}.dump());
        PlayerOptions options;
        options.prefsFile = prefs();
        options.frames = 60 * 60;
        options.notice = [this](const std::string& n) { notices.push_back(n); };
        player = std::make_unique<HeadlessPlayer>(options);
        while (notices.size() < 2) ASSERT_TRUE(player->Step());
        ASSERT_EQ(notices[1], "scene loaded \"GameScene_1\"");
        Frames(60);
    }
    void Frames(int count) {
        // The gtest ASSERT macros return from the function they stand in, so this helper and the
        // others that use them have to be void.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(player->Step());
    }
    template <class T>
    T* Resolve() {
        return player->engine().SceneContainer()->Resolve<T>();
    }
    // A finger down on the control's middle and up again, as a player taps it; the control must
    // be on screen and the first thing under the finger.
    void Tap(const std::string& control) {
        glm::vec2 at;
        // On success the middle is written to `at`; on failure the control's name is added to the
        // message, since many taps share this line.
        ASSERT_TRUE(autoplay::VisibleCenter(player->engine().Find(control), at)) << control;
        eng::Input().PointerDown(at.x, at.y);
        // The press gets a frame of its own before the release, and the release gets one too, so
        // the effects of the tap can be checked as soon as Tap returns.
        Frames(1);
        eng::Input().PointerUp(at.x, at.y);
        Frames(1);
    }
    std::string Label(const std::string& name) {
        eng::SceneObject* o = player->engine().Find(name);
        return o && o->GetComponent<eng::Text>() ? o->GetComponent<eng::Text>()->text : "<none>";
    }
    eng::FloatJson StoredRecord() {
        return eng::FloatJson::parse(
            eng::FloatJson::parse(TempDir::Read(prefs())).at("TORVANE_2_SAVE_KEY").get<std::string>());
    }
    std::filesystem::path prefs() const { return dir / "prefs.json"; }
    std::vector<std::string> Errors() const { return log.Texts(eng::LogLevel::Error); }

    // Members are destroyed in reverse order: the player goes first, while the notices its
    // callback appends to, the log capture and the directory with its preferences file still
    // exist.
    TempDir dir;
    eng::LogCapture log;
    std::vector<std::string> notices;
    std::unique_ptr<HeadlessPlayer> player;
};

TEST_F(BootedGame, UpgradesBoughtByTapsAreInTheSavedRecord) {
    Boot(R"({"Coins":100,"TutorialStepIndex":-2})");
    auto* hero = Resolve<PlayerController>();
    // Read before buying, so the check below measures only the gain from the upgrades.
    const float maxHealth = hero->MaxHealth();
    Resolve<UiManager>()->ShowAdditional<UpgradePlayerWindowMediator>(UiElementType::Window);
    Frames(1);
    EXPECT_EQ(Label("StageText"), "LVL 1 STAGE 1");

    Tap("HealthButton");  // 10 coins
    Tap("HealthButton");  // 30
    Tap("DamageButton");  // 10
    // Two health upgrades add 1 each; the damage upgrade must leave health alone.
    EXPECT_EQ(hero->MaxHealth(), maxHealth + 2.0f);

    // The hero stands at the stage point at start-up: play starts the stage.
    Tap("PlayButton");
    EXPECT_FALSE(Resolve<UiManager>()->IsOpened<UpgradePlayerWindowMediator>());
    EXPECT_FALSE(Resolve<BattleManager>()->IsPausedByType(PauseType::LevelEndReached));
    EXPECT_FALSE(hero->PlayerOnLevelPoint());

    // Quitting writes the preferences file, so the record is read only afterwards.
    player->Quit();
    const eng::FloatJson record = StoredRecord();
    // 100 - 10 - 30 - 10 = 50, and the two coin keys of the record must agree.
    EXPECT_EQ(record.at("Coins"), 50);
    EXPECT_EQ(record.at("_coins"), 50);
    // Two purchases end at level 3 and one at level 2, so both levels count from 1 and not from 0.
    EXPECT_EQ(record.at("HealthUpgradeLevel"), 3);
    EXPECT_EQ(record.at("DamageUpgradeLevel"), 2);
    EXPECT_EQ(record.at("PlayerHealth"), 2.0f);
    EXPECT_EQ(record.at("PlayerDamage"), 1.0f);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(BootedGame, MessageWindowsRunTheirActionsAndClose) {
    Boot(R"({"TutorialStepIndex":-2})");
    auto* ui = Resolve<UiManager>();
    // The lambdas below append to this by reference, so the list shows both which actions ran and
    // in what order.
    std::vector<std::string> actions;

    DialogPopUpWindowMediatorParameters dialog;
    dialog.Message = "Leave the battle?";
    dialog.OkButtonAction = [&] { actions.push_back("dialog ok"); };
    dialog.CancelButtonAction = [&] { actions.push_back("dialog cancel"); };
    ui->ShowAdditional<DialogPopUpWindowMediator>(UiElementType::PopUp, dialog);
    Frames(1);
    EXPECT_EQ(Label("Message"), "Leave the battle?");
    // Only the cancel button is tapped; the missing "dialog ok" in the final list shows that the
    // other action stayed out.
    Tap("CancelButton");
    EXPECT_FALSE(ui->IsOpened<DialogPopUpWindowMediator>());

    ui->ShowAdditional<WinWindowMediator>(UiElementType::PopUp,
                                          WinWindowMediatorParameters{[&] { actions.push_back("win ok"); }});
    // No frame runs between showing and tapping, so the button has to be visible as soon as
    // ShowAdditional returns. The next window is tapped by the same control name, which is why
    // this one must be closed first.
    Tap("OkButton");
    EXPECT_FALSE(ui->IsOpened<WinWindowMediator>());

    ui->ShowAdditional<LooseWindowMediator>(UiElementType::PopUp,
                                            LooseWindowMediatorParameters{[&] { actions.push_back("defeat ok"); }});
    Tap("OkButton");
    EXPECT_FALSE(ui->IsOpened<LooseWindowMediator>());

    EXPECT_THAT(actions, ElementsAre("dialog cancel", "win ok", "defeat ok"));
    EXPECT_THAT(Errors(), IsEmpty());
}

// Closing the start-up inventory with its button shows the run HUD with the hero's health; the
// press on the button lifts no item from the slots around it.
TEST_F(BootedGame, ClosingTheInventoryByItsButtonShowsTheRunHudWithTheHerosHealth) {
    Boot(R"({"TutorialStepIndex":-2})");
    EXPECT_FALSE(Resolve<UiManager>()->IsOpened<RunHudMediator>());
    Tap("OpenCloseButton");
    EXPECT_TRUE(Resolve<UiManager>()->IsOpened<RunHudMediator>());
    auto* hero = Resolve<PlayerController>();
    // The expected text rounds as std::nearbyint does, by default with halves going to the even
    // number: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Label("RunHealthText"), fmt::format("{0} / {1}", std::nearbyint(hero->CurrentHealth()),
                                               std::nearbyint(hero->MaxHealth())));
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
