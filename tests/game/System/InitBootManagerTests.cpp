/*
 * Runs the boot object through start-up, scene loads, fades, saving and its engine callbacks. The
 * fixture binds a timer, a save record and a save manager into a container, and Start boots a
 * scene and creates the boot object there. In InitBoot that object loads the scene for the stored
 * location, while in a game scene it loads nothing. Tests therefore set the record and the SDK
 * before Start, then advance frames and look at the loaded scenes, the log and the loading screen.
 */
#include "System/InitBootManager.h"

#include "SaveModels/SaveGameModel.h"
#include "System/SaveManager.h"
#include "System/Timer.h"
#include "UI/FillPanel.h"
#include "content/GameTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Sdk.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

class BootManager : public EngineTest {
protected:
    BootManager() {
        eng::SetPrefs(&prefs);
        // The SDK object is shared by the whole process, so settings from an earlier test would
        // carry over.
        eng::Sdk::Instance().Reset();
        RegisterGameTemplates();
        // The scenes are empty, and a name left out, such as GameScene_0, counts as missing from
        // the build.
        for (const char* name : {"InitBoot", "GameScene_1", "GameScene_2", "GameScene_3", "GameScene_4"})
            eng::Engine::RegisterScene(name, [] {});
        container.BindInstance(&timer);
        container.BindInstance(&save);
        container.BindInstance(&saveManager);
        // Subscribed before any boot, so the starting scene is the first entry in the list.
        E().sceneLoaded.Add(this, [this](eng::Scene* s, eng::LoadSceneMode) { loaded.push_back(s->name); });
    }
    ~BootManager() override {
        // Members of this class are destroyed before those of the base, so the engine is ended
        // here while the timer, record and preferences its objects use still exist.
        engine.reset();
        eng::SetPrefs(nullptr);
    }
    // Boots into `scene`, then makes the boot object there.
    InitBootManager* Start(const char* scene) {
        E().Boot(scene);
        boot = container.Instantiate<InitBootManager>(eng::Resources::LoadTemplate("InitBootManager"));
        // The boot object must outlive the scene it was made in, because it carries on through the
        // load of the next one.
        E().DontDestroyOnLoad(boot->gameObject());
        return boot;
    }
    std::string Label() const { return boot->_progressText->text; }

    eng::PrefsStore prefs;
    Timer timer;
    SaveGameModel save;
    SaveManager saveManager;
    eng::DiContainer container;
    InitBootManager* boot = nullptr;
    std::vector<std::string> loaded;
};

}  // namespace

TEST(InitBootManagerScenes, LocationsMapToSceneNumbers) {
    // Locations 1 to 4 use their own scene; after that scenes 2, 3 and 4 repeat, so 5 gives 2, 7
    // gives 4 and 8 gives 2 again. Values below 1 come back unchanged.
    const std::pair<int, int> cases[] = {{1, 1}, {4, 4}, {5, 2}, {6, 3}, {7, 4}, {8, 2}, {10, 4}, {0, 0}, {-3, -3}};
    for (auto [location, scene] : cases) EXPECT_EQ(InitBootManager::SceneNumberOf(location), scene) << location;
}

TEST_F(BootManager, LoadsBehindTheLoadingScreenWithHeldActivation) {
    // Location 6 maps to scene 3.
    save.LocationIndex = 6;
    Start("InitBoot");
    EXPECT_TRUE(boot->loadScreen->activeSelf());  // visible in the frame of the call
    E().Step();                                     // the load starts: nothing loaded yet
    EXPECT_EQ(Label(), "0%");
    E().Step();
    EXPECT_EQ(Label(), "50%");
    E().Step();
    EXPECT_EQ(Label(), "100%");  // the held load at 0.9 reads as 100% and may activate
    EXPECT_EQ(loaded, (std::vector<std::string>{"InitBoot", "GameScene_3"}));
    EXPECT_FALSE(boot->loadScreen->activeSelf());
    EXPECT_TRUE(boot->IsLoading());
    E().Step();  // the routine ends in the frame after the load completed
    EXPECT_FALSE(boot->IsLoading());
}

TEST_F(BootManager, SecondLoadWhileLoadingIsRefused) {
    Start("InitBoot");
    // Start has already begun loading scene 1, so this request is dropped with an error and not
    // queued.
    boot->LoadGameScene(2);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    E().RunFrames(5);
    EXPECT_EQ(loaded.back(), "GameScene_1");
}

TEST_F(BootManager, UnknownSceneEndsTheLoadAndALaterLoadWorks) {
    Start("GameScene_1");
    // Starting in a game scene leaves no load running, so this one is accepted and fails on the
    // missing scene. The failure must clear the loading flag, or the later load would be refused.
    boot->LoadGameScene(0);  // "GameScene_0" is not in the build
    E().RunFrames(2);
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              std::vector<std::string>{"Scene 'GameScene_0' couldn't be loaded because it is not in the build."});
    EXPECT_FALSE(boot->loadScreen->activeSelf());
    EXPECT_FALSE(boot->IsLoading());
    boot->LoadGameScene(2);
    E().RunFrames(5);
    EXPECT_EQ(loaded.back(), "GameScene_2");
}

TEST_F(BootManager, AStoredLocationBelowOnePlaysLocationOne) {
    save.LocationIndex = 0;
    Start("InitBoot");
    E().RunFrames(5);
    EXPECT_EQ(loaded, (std::vector<std::string>{"InitBoot", "GameScene_1"}));
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              std::vector<std::string>{"Location index 0 is below 1; playing location 1"});
    // The corrected location is written back to the record, not just used for this load.
    EXPECT_EQ(save.LocationIndex, 1);  // the drop rows follow the scene
}

TEST_F(BootManager, StartedInAGameSceneLoadsNothingAndTurnsTheTutorialOff) {
    save.TutorialStepIndex = -1;
    Start("GameScene_2");
    E().RunFrames(4);
    EXPECT_EQ(loaded, (std::vector<std::string>{"GameScene_2"}));
    EXPECT_EQ(save.TutorialStepIndex, -2);
}

TEST_F(BootManager, BackgroundAndQuitSaveButForegroundDoesNot) {
    Start("GameScene_1");
    save.Coins(7);
    E().SendApplicationPause(false);
    EXPECT_FALSE(prefs.HasKey(SaveManager::SAVE_KEY));
    E().SendApplicationPause(true);
    EXPECT_TRUE(prefs.HasKey(SaveManager::SAVE_KEY));
    // Clears what the pause saved, so the key found below can come only from quitting.
    prefs.DeleteAll();
    E().SendApplicationQuit();
    EXPECT_TRUE(prefs.HasKey(SaveManager::SAVE_KEY));
}

TEST_F(BootManager, SdkInitializedBeforeTheBootObjectLogsDuringItsCreation) {
    eng::Sdk::Instance().Configure(0);
    Start("GameScene_1");
    EXPECT_TRUE(log.Contains("Zentrik initialized successfully."));
}

TEST_F(BootManager, SdkInitializedLaterLogsOnceWhenItsEventFires) {
    // Here the SDK is not ready when the boot object is created, so the message has to come from
    // the event, and just once.
    eng::Sdk::Instance().Configure(3);
    Start("GameScene_1");
    EXPECT_FALSE(log.Contains("Zentrik initialized successfully."));
    E().RunFrames(5);
    auto infos = log.Texts(eng::LogLevel::Info);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "Zentrik initialized successfully."), 1);
}

TEST_F(BootManager, TimedFadeCancelsTheRunningOneWithoutItsEvent) {
    Start("GameScene_1");
    FillPanel* fill = boot->fillPanel;
    int shown = 0, hidden = 0;
    fill->OnShowComplete.Add(&shown, [&] { ++shown; });
    fill->OnHideComplete.Add(&hidden, [&] { ++hidden; });
    // With frames of 0.125 s, a fade of 0.5 s takes four.
    E().time().frameStep = 0.125f;
    fill->ShowWithDuration(0.5f);
    E().Step();
    fill->HideWithDuration(0.5f);
    // Five frames have now passed since the show began, so it would have reported its end if it
    // were still running.
    E().RunFrames(4);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(fill->fillImage->gameObject()->activeSelf());
    EXPECT_EQ(fill->fillImage->color.a, 0.0f);
}

TEST_F(BootManager, OnlyAGameSceneLoadHidesTheLoadingScreenAndFadesIn) {
    E().time().frameStep = 0.125f;
    Start("GameScene_1");
    E().RunFrames(5);  // the start-up fade is over
    eng::SceneObject* cover = boot->fillPanel->fillImage->gameObject();
    ASSERT_FALSE(cover->activeSelf());

    // Switched on by hand so that the test can see which load hides it.
    boot->loadScreen->SetActive(true);
    // Loaded through the engine and not through the boot object, which reacts to the finished load
    // alone.
    E().LoadSceneAsync("InitBoot");
    E().RunFrames(3);
    ASSERT_EQ(loaded.back(), "InitBoot");
    EXPECT_TRUE(boot->loadScreen->activeSelf());
    EXPECT_FALSE(cover->activeSelf());

    E().LoadSceneAsync("GameScene_2");
    // Stops in the very frame the scene loads, because the frames of the fade are counted from
    // there.
    for (int i = 0; i < 5 && loaded.back() != "GameScene_2"; ++i) E().Step();
    ASSERT_EQ(loaded.back(), "GameScene_2");
    EXPECT_FALSE(boot->loadScreen->activeSelf());
    EXPECT_TRUE(cover->activeSelf());  // black at once, fading in over 0.5 s
    // Three frames are 0.375 s, so the cover is still there; the fourth reaches 0.5 s.
    E().RunFrames(3);
    EXPECT_TRUE(cover->activeSelf());
    E().Step();
    EXPECT_FALSE(cover->activeSelf());
}

TEST_F(BootManager, DrivesTheTimerFromTheEngineCallbacks) {
    // A frame of 0.5 s holds two fixed steps of 0.25 s, which is why two fixed ticks come before
    // the tick.
    E().time().fixedDeltaTime = 0.25f;
    E().time().frameStep = 0.5f;
    Start("GameScene_1");
    E().Step();  // the boot object starts
    std::vector<std::string> ticks;
    timer.OnFixedTick.Add(&ticks, [&] { ticks.push_back("fixed"); });
    timer.OnTick.Add(&ticks, [&] { ticks.push_back("tick"); });
    timer.OnPostTick.Add(&ticks, [&] { ticks.push_back("post"); });
    E().Step();
    EXPECT_EQ(ticks, (std::vector<std::string>{"fixed", "fixed", "tick", "post"}));
    EXPECT_EQ(timer.OneSecondTimer(), 0.0f);  // 0.5 s twice: a second tick reset it
}
