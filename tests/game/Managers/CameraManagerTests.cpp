#include "Managers/CameraManager.h"
#include "System/CameraManagerObjectsHolder.h"
#include "System/Timer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraTransposer.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>

#include <functional>

namespace {

// Ticks the hub every frame, as the boot object does; `action` runs once at the start of the
// next tick, standing for a screen that switches the view from its own tick handler.
struct TickDriver : eng::Component {
    Timer* timer = nullptr;
    std::function<void()> action;
    void OnUpdate() override {
        if (action) std::exchange(action, nullptr)();
        timer->Update();
    }
};

// The scene's rig: a world camera with its brain (linear blends of 1 s, frames of 0.25 s), the
// first-person camera at priority 12 and the offset camera at 10, as the scene sets them.
class CameraManagerTest : public EngineTest {
protected:
    CameraManagerTest() {
        E().time().frameStep = 0.25f;
        auto* world = E().CreateObject("WorldCamera");
        world->AddComponent<eng::Camera>();
        brain = world->AddComponent<eng::CameraBrain>();
        brain->defaultBlend = {{eng::BlendCurve::Shape::Linear}, 1.0f};
        main = E().CreateObject("FirstPersonCamera")->AddComponent<eng::VirtualCamera>();
        main->priority = 12;
        auto* offsetObject = E().CreateObject("OffsetCamera");
        offset = offsetObject->AddComponent<eng::VirtualCamera>();
        offsetObject->AddComponent<eng::CameraTransposer>();
        offset->priority = 10;
        holder = E().CreateObject("CameraHolder")->AddComponent<CameraManagerObjectsHolder>(main, offset, brain);
        driver = E().CreateObject("Boot")->AddComponent<TickDriver>();
        driver->timer = &timer;
        container.BindInstance(&timer);
        container.BindNew<CameraManager>(holder);
        manager = container.Resolve<CameraManager>();
        eng::Shader::SetGlobalFloat("_Curvature", -0.001f);  // the scene's own value
    }
    ~CameraManagerTest() override { container.End(); }

    void Record() {
        manager->OnOffsetCameraStateChanged.Add(this, [this](bool v) { events.push_back(fmt::format("start {}", v)); });
        manager->OnCameraBlendComplete.Add(this, [this](bool v) { events.push_back(fmt::format("complete {}", v)); });
        manager->OnCameraBlendProgress.Add(this, [this](float p) { events.push_back(fmt::format("progress {}", p)); });
    }
    // The events raised by one frame's tick.
    std::vector<std::string> Frame() {
        events.clear();
        E().Step();
        return events;
    }
    void SwitchInNextTick(bool isOffset) {
        driver->action = [this, isOffset] { manager->SetOffsetCamera(isOffset); };
    }
    using Events = std::vector<std::string>;

    Timer timer;
    eng::DiContainer container;
    eng::CameraBrain* brain;
    eng::VirtualCamera* main;
    eng::VirtualCamera* offset;
    CameraManagerObjectsHolder* holder;
    TickDriver* driver;
    CameraManager* manager;
};

}  // namespace

TEST_F(CameraManagerTest, BlendIsReportedTickByTickOneTickLate) {
    Record();
    container.Start();
    EXPECT_EQ(Frame(), Events{});  // the brain cuts to the first-person view
    SwitchInNextTick(true);
    EXPECT_EQ(Frame(), Events{});  // the brain sees the change only after this tick
    EXPECT_EQ(Frame(), (Events{"start true", "progress 0"}));
    EXPECT_EQ(Frame(), Events{"progress 0.25"});
    EXPECT_EQ(Frame(), Events{"progress 0.5"});
    EXPECT_EQ(Frame(), Events{"progress 0.75"});
    EXPECT_EQ(Frame(), Events{"complete true"});
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(brain->ActiveVirtualCamera(), offset);
}

TEST_F(CameraManagerTest, SwitchBackMidBlendKeepsOneBlendAndCompletesWithTheLastView) {
    Record();
    container.Start();
    Frame();
    SwitchInNextTick(true);
    E().RunFrames(3);  // start, progress 0, progress 0.25
    SwitchInNextTick(false);
    EXPECT_EQ(Frame(), Events{"progress 0.5"});
    for (const char* p : {"progress 0", "progress 0.25", "progress 0.5", "progress 0.75"})
        EXPECT_EQ(Frame(), Events{p});
    EXPECT_EQ(Frame(), Events{"complete false"});
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);
}

TEST_F(CameraManagerTest, HandlersAttachedMidBlendGetProgressAndCompletionOnly) {
    container.Start();  // no handler: the marks still move
    Frame();
    SwitchInNextTick(true);
    E().RunFrames(3);
    Record();
    EXPECT_EQ(Frame(), Events{"progress 0.5"});
    EXPECT_EQ(Frame(), Events{"progress 0.75"});
    EXPECT_EQ(Frame(), Events{"complete true"});
}

TEST_F(CameraManagerTest, BlendRunningWhenTickingBeginsIsReportedWithTheCurrentView) {
    Record();
    E().Step();
    offset->priority = 20;  // the scene's own change, before the service ticks
    E().RunFrames(2);       // the blend began in the first of them
    container.Start();
    EXPECT_EQ(Frame(), (Events{"start false", "progress 0.25"}));
    EXPECT_EQ(Frame(), Events{"progress 0.5"});
    EXPECT_EQ(Frame(), Events{"progress 0.75"});
    EXPECT_EQ(Frame(), Events{"complete false"});
}

TEST_F(CameraManagerTest, ChangeUndoneWithinOneTickRaisesNothing) {
    Record();
    container.Start();
    Frame();
    driver->action = [this] {
        manager->SetOffsetCamera(true);
        manager->SetOffsetCamera(false);
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(eng::Shader::GetGlobalFloat("_Curvature"), CameraManager::FIRST_PERSON_CURVATURE);
    EXPECT_TRUE(eng::RenderSettings::fog());
}

TEST_F(CameraManagerTest, EachViewSetsPrioritiesCurvatureAndFog) {
    Record();
    container.Start();
    manager->SetOffsetCamera(false);  // already the view: the scene's settings hold
    EXPECT_EQ(main->priority, 12);
    EXPECT_EQ(offset->priority, 10);
    EXPECT_EQ(eng::Shader::GetGlobalFloat("_Curvature"), -0.001f);
    EXPECT_FALSE(eng::RenderSettings::fog());

    struct Case {
        bool isOffset;
        int mainPriority, offsetPriority;
        float curvature;
        bool fog;
    };
    const Case cases[] = {{true, 10, 12, 0.0f, false}, {false, 12, 10, -0.00168f, true}};
    for (const Case& c : cases) {
        manager->SetOffsetCamera(c.isOffset);
        EXPECT_EQ(manager->IsOffsetCameraActive(), c.isOffset);
        EXPECT_EQ(main->priority, c.mainPriority);
        EXPECT_EQ(offset->priority, c.offsetPriority);
        EXPECT_EQ(eng::Shader::GetGlobalFloat("_Curvature"), c.curvature);
        EXPECT_EQ(eng::RenderSettings::fog(), c.fog);
        E().RunFrames(8);

        // Asking again for the same view changes nothing and starts no blend.
        eng::Shader::SetGlobalFloat("_Curvature", 5.0f);
        main->priority = 7;
        manager->SetOffsetCamera(c.isOffset);
        EXPECT_EQ(eng::Shader::GetGlobalFloat("_Curvature"), 5.0f);
        EXPECT_EQ(main->priority, 7);
        main->priority = c.mainPriority;
        EXPECT_EQ(Frame(), Events{});
        EXPECT_EQ(Frame(), Events{});
    }
}

TEST_F(CameraManagerTest, BlendOfNoDurationReportsProgressOne) {
    brain->defaultBlend.duration = 0.0f;
    Record();
    container.Start();
    Frame();
    SwitchInNextTick(true);
    Frame();
    EXPECT_EQ(Frame(), (Events{"start true", "progress 1"}));
    EXPECT_EQ(Frame(), Events{"complete true"});
}

TEST_F(CameraManagerTest, RotateFirstCameraRollsTheFirstPersonLens) {
    container.Start();
    manager->RotateFirstCamera(7.0f);
    EXPECT_EQ(main->lens.Dutch, 7.0f);
    EXPECT_EQ(offset->lens.Dutch, 0.0f);
    E().Step();
    EXPECT_NEAR(brain->transform().eulerAngles().z, 7.0f, 1e-4f);
}

TEST_F(CameraManagerTest, DisposeStopsTheReports) {
    Record();
    container.Start();
    Frame();
    container.End();
    manager->Dispose();  // a second dispose is harmless
    SwitchInNextTick(true);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(timer.OnTick.Count(), 0);
}
