/*
 * Drives the screen service through a real container scope and checks the exact order in which
 * mediators and their view are shown, rendered, hidden and released. The test screens push short
 * strings into the shared `events` list, so one comparison covers both which calls ran and in what
 * sequence. Tests usually clear that list just before the action under test, leaving only what it
 * caused. Closing a screen and releasing its mediator are separate moments: the release shows up
 * only after the engine has stepped a frame. The last test needs no scene and checks the static
 * name helpers alone.
 */
#include "UI/MVP/UiManager.h"

#include "System/Timer.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "game/UI/MVP/TestScreen.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// A canvas with the three layer roots, a scope binding the frame-tick hub and the screen
// service, and the test screens' templates.
class UiManagerTest : public EngineTest {
protected:
    // The recorder is pointed at `events` before anything that could write to it exists, and the
    // holder is built before the scope because the UiManager binding takes it as an argument.
    UiManagerTest() {
        testscreen::Record() = &events;
        eng::SceneObject* canvas = E().CreateObject("Canvas");
        hudRoot = &E().CreateObject("Hud", &canvas->transform())->transform();
        windowRoot = &E().CreateObject("Window", &canvas->transform())->transform();
        popupRoot = &E().CreateObject("PopUp", &canvas->transform())->transform();
        holder = canvas->AddComponent<UiObjectsHolder>(
            UiObjectsHolder::Settings{nullptr, hudRoot, windowRoot, popupRoot, nullptr, nullptr});

        scope = std::make_unique<eng::DiContainer>();
        scope->BindNew<Timer>();
        scope->BindNew<UiManager>(holder);
        timer = scope->Resolve<Timer>();
        ui = scope->Resolve<UiManager>();
        scope->Start();

        // Registering after the scope has started is early enough, since a template is looked up
        // when a screen is first opened.
        testscreen::RegisterView<TestScreenView>("TestScreen");
        testscreen::RegisterView<OtherScreenView>("OtherScreen");
    }
    // The scope goes first, while the recorder still points at a live list for whatever the
    // teardown writes. The pointer is then cleared because it would outlive this fixture's list.
    ~UiManagerTest() override {
        scope.reset();
        testscreen::Record() = nullptr;
    }

    // Asks the holder anew on each call, so the result follows a view being destroyed and remade.
    // Null when the holder has no such view, hence the ASSERT_NE before it is dereferenced.
    TestScreenView* TestView() const {
        return dynamic_cast<TestScreenView*>(holder->TryGetUiElement(typeid(TestScreenView)));
    }
    // Keeps sibling order, which is also drawing order: the last name is the one on top.
    static std::vector<std::string> Names(const eng::Transform* parent) {
        std::vector<std::string> names;
        for (const eng::Transform* child : parent->children()) names.push_back(child->gameObject()->name);
        return names;
    }

    eng::Transform* hudRoot = nullptr;
    eng::Transform* windowRoot = nullptr;
    eng::Transform* popupRoot = nullptr;
    UiObjectsHolder* holder = nullptr;
    std::unique_ptr<eng::DiContainer> scope;
    Timer* timer = nullptr;
    UiManager* ui = nullptr;
};

TEST_F(UiManagerTest, OpeningCreatesTheInjectedViewAndShowsAFreshModel) {
    auto* a = ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A", 7);

    ASSERT_NE(a, nullptr);
    // The view is enabled before the mediator's Show runs, and the model is rendered last, with
    // the 7 passed at opening.
    EXPECT_THAT(events, ElementsAre("view Enable", "A Show", "view Render 7"));
    EXPECT_TRUE(ui->IsOpened<TestScreenMediator>());
    EXPECT_EQ(ui->GetHud<TestScreenMediator>(), a);
    TestScreenView* view = TestView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform().parent(), hudRoot);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->injectedTimer, timer);
    EXPECT_EQ(view->CurrentModel(), a->model.get());
    EXPECT_THAT(a->model->Observers(), ElementsAre(view));

    // The model notifies the view synchronously.
    events.clear();
    // No frame is stepped here: the press reaches the mediator as input 0, the model goes from 7
    // to 8 and the view redraws, all inside Raise.
    view->okButton->onClick.Raise();
    EXPECT_THAT(events, ElementsAre("A Input 0", "view Render 8"));
}

TEST_F(UiManagerTest, ClosingHidesTheViewKeepsItsModelAndReleasesTheMediatorAtTheEndOfTheFrame) {
    auto* a = ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A", 1);
    // This extra reference lets the test look at the model after the mediator is gone.
    std::shared_ptr<TestScreenModel> model = a->model;
    TestScreenView* view = TestView();
    events.clear();

    ui->HideAdditional<TestScreenMediator>();

    // The view goes dark before the mediator's Hide. "A Released" is absent because no frame has
    // ended yet.
    EXPECT_THAT(events, ElementsAre("view Disable", "A Hide"));
    EXPECT_FALSE(ui->IsOpened<TestScreenMediator>());
    EXPECT_EQ(ui->GetHud<TestScreenMediator>(), nullptr);
    EXPECT_EQ(ui->OpenedCount(), 0);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->Bindings(), 0);
    EXPECT_EQ(view->CurrentModel(), model.get());
    EXPECT_THAT(model->Observers(), ElementsAre(view));
    EXPECT_FALSE(timer->OnTick.HasHandlers());

    events.clear();
    E().Step();
    EXPECT_THAT(events, ElementsAre("A Released"));
    // The view still holds the released mediator's model, alive and observed.
    model.reset();
    ASSERT_NE(view->CurrentModel(), nullptr);
    // With the mediator released and the test's own reference dropped, the view's hold is what
    // keeps the model alive; a change still renders its old number, 1.
    view->CurrentModel()->SetChanged();
    EXPECT_THAT(events, ElementsAre("A Released", "view Render 1"));
}

TEST_F(UiManagerTest, ReopeningReusesTheOneViewAndRebindsItsButtonsOnce) {
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A", 1);
    TestScreenView* view = TestView();
    // Holding the first model keeps its address from being reused, so the later inequality really
    // proves that the reopening made a new one.
    std::shared_ptr<TestScreenModel> first = ui->GetHud<TestScreenMediator>()->model;
    ui->HideAdditional<TestScreenMediator>();
    events.clear();

    auto* b = ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "B", 2);

    EXPECT_EQ(TestView(), view);
    EXPECT_EQ(hudRoot->childCount(), 1);
    EXPECT_THAT(events, ElementsAre("view Enable", "B Show", "view Render 2"));
    EXPECT_NE(b->model, first);
    EXPECT_THAT(first->Observers(), IsEmpty());
    // Closing took the count to zero and enabling brings it back to two. Four would mean the
    // earlier bindings had survived, and one press would then be handled twice.
    EXPECT_EQ(view->Bindings(), 2);

    events.clear();
    view->okButton->onClick.Raise();
    EXPECT_THAT(events, ElementsAre("B Input 0", "view Render 3"));
}

TEST_F(UiManagerTest, ASecondOpeningSharesTheViewAndOneClosingClosesBothLatestFirst) {
    auto* a = ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A", 1);
    auto* b = ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "B", 2);
    TestScreenView* view = TestView();

    EXPECT_NE(a, b);
    EXPECT_EQ(ui->OpenedCount(), 2);
    // The lookup returns the earliest opened match, while the shared view shows the model of the
    // latest.
    EXPECT_EQ(ui->GetHud<TestScreenMediator>(), a);
    EXPECT_EQ(view->CurrentModel(), b->model.get());
    EXPECT_THAT(a->model->Observers(), IsEmpty());
    EXPECT_EQ(view->Bindings(), 2);  // the view was active already: no second enabling

    events.clear();
    ui->HideAdditional<TestScreenMediator>();
    // Two mediators but a single "view Disable", as they share one view; the Hide calls run in
    // reverse order of opening.
    EXPECT_THAT(events, ElementsAre("view Disable", "B Hide", "A Hide"));
    EXPECT_EQ(ui->OpenedCount(), 0);
}

TEST_F(UiManagerTest, ClosingGoesByClassAndSubclassesCount) {
    // Hiding with nothing open must be a silent no-op.
    ui->HideAdditional<TestScreenMediator>();
    ui->HideAllAdditionals();
    EXPECT_THAT(events, IsEmpty());

    ui->ShowAdditional<OtherScreenMediator>(UiElementType::Window);
    auto* derived = ui->ShowAdditional<DerivedTestScreenMediator>(UiElementType::Hud);
    EXPECT_TRUE(ui->IsOpened<TestScreenMediator>());
    // The derived mediator is found, and below also closed, when asked for by its base class.
    EXPECT_EQ(ui->GetHud<TestScreenMediator>(), derived);
    EXPECT_FALSE(ui->IsOpened<MissingMediator>());

    events.clear();
    ui->HideAdditional<TestScreenMediator>();
    EXPECT_THAT(events, ElementsAre("view Disable", "derived Hide"));
    EXPECT_TRUE(ui->IsOpened<OtherScreenMediator>());

    events.clear();
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A");
    ui->HideAllAdditionals();
    // A was opened after the window screen, so it closes first. Opened without a number, its model
    // renders 0.
    EXPECT_THAT(events, ElementsAre("view Enable", "A Show", "view Render 0", "view Disable", "A Hide", "view Disable",
                                    "other Hide"));
}

TEST_F(UiManagerTest, AHideThatClosesScreensInTurnClosesEachScreenOnce) {
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A");
    auto* other = ui->ShowAdditional<OtherScreenMediator>(UiElementType::Window);
    // Runs a second close-all from inside the first. That inner call must not meet `other` again,
    // or its Hide would call itself without end; it closes A, and the outer call then finds
    // nothing left.
    other->onHide = [this] { ui->HideAllAdditionals(); };
    events.clear();

    ui->HideAllAdditionals();

    EXPECT_THAT(events, ElementsAre("view Disable", "other Hide", "view Disable", "A Hide"));
    EXPECT_EQ(ui->OpenedCount(), 0);
}

TEST_F(UiManagerTest, ViewsGoUnderTheirLayerRootAndTheLatestOpenedDrawsOnTop) {
    // Stands for content already in the layer, so the checks show where views land relative to
    // siblings the service did not create.
    E().CreateObject("Background", hudRoot);

    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A");
    EXPECT_THAT(Names(hudRoot), ElementsAre("Background", "TestScreen"));
    ui->ShowAdditional<OtherScreenMediator>(UiElementType::Hud);
    EXPECT_THAT(Names(hudRoot), ElementsAre("Background", "TestScreen", "OtherScreen"));
    // The existing view is reused and moved to the end, so the names swap places and no third view
    // appears.
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "B");
    EXPECT_THAT(Names(hudRoot), ElementsAre("Background", "OtherScreen", "TestScreen"));

    // A view made for one layer stays there when opened on another, first among its siblings.
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Window, "C");
    EXPECT_THAT(Names(hudRoot), ElementsAre("TestScreen", "Background", "OtherScreen"));
    EXPECT_EQ(windowRoot->childCount(), 0);
    EXPECT_EQ(popupRoot->childCount(), 0);
}

TEST_F(UiManagerTest, AViewIsCreatedUnderItsOwnLayerOrWithoutAParent) {
    struct Case {
        UiElementType type;
        eng::Transform* root;
    };
    // The value 7 has no layer root, so its view is expected to have a null parent.
    for (const Case& c : {Case{UiElementType::Window, windowRoot}, Case{UiElementType::PopUp, popupRoot},
                          Case{static_cast<UiElementType>(7), nullptr}}) {
        SCOPED_TRACE(ToString(c.type));
        // Without this the next round would reuse the view made for the previous layer. The step
        // lets the destruction finish; in the first round there is no view to destroy.
        holder->DestroyUiElement<TestScreenView>();
        E().Step();
        ui->ShowAdditional<TestScreenMediator>(c.type, "A");
        ASSERT_NE(TestView(), nullptr);
        EXPECT_EQ(TestView()->transform().parent(), c.root);
        ui->HideAllAdditionals();
    }
}

TEST_F(UiManagerTest, AMissingTemplateLogsOneErrorAndOpensNothing) {
    // The counter is static and could carry a value over from another test.
    MissingMediator::shows = 0;
    auto* missing = ui->ShowAdditional<MissingMediator>(UiElementType::Hud);

    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(MissingMediator::shows, 0);
    EXPECT_THAT(log.Texts(eng::LogLevel::Error), ElementsAre("Can't find hud UiElements/Missing"));
    EXPECT_FALSE(ui->IsOpened<MissingMediator>());
    EXPECT_EQ(ui->OpenedCount(), 0);
    EXPECT_EQ(hudRoot->childCount(), 0);

    // The registry is unchanged, so a later opening tries again.
    testscreen::RegisterView<MissingView>("Missing");
    missing = ui->ShowAdditional<MissingMediator>(UiElementType::Hud);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(MissingMediator::shows, 1);
    EXPECT_TRUE(ui->IsOpened<MissingMediator>());
    // Still the one error from the first attempt: the successful retry logs nothing.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(UiManagerTest, ATemplateWithoutTheViewOnItsRootIsRejected) {
    // Replaces the fixture's template under the same path with an object that carries no view.
    eng::Resources::RegisterTemplate("UiElements/TestScreen", eng::Template::Make("Empty", [] {
                                         return eng::Engine::Current().CreateObject("Empty");
                                     }));

    EXPECT_EQ(ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A"), nullptr);
    EXPECT_THAT(log.Texts(eng::LogLevel::Error),
                ElementsAre("Hud UiElements/TestScreen has no TestScreenView on its root"));
    EXPECT_EQ(ui->OpenedCount(), 0);
    // After the frame ends, nothing of the rejected object may remain under the layer root.
    E().Step();
    EXPECT_EQ(hudRoot->childCount(), 0);
}

TEST_F(UiManagerTest, ClosingFromTheScreensOwnButtonKeepsItAliveUntilTheEndOfTheFrame) {
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A");
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "B");
    TestScreenView* view = TestView();
    events.clear();

    view->closeButton->onClick.Raise();

    // Both mediators follow the shared view; the first closes both, and the second, taken out of
    // the list during the raise, still receives the press.
    EXPECT_THAT(events, ElementsAre("A Input 1", "view Disable", "B Hide", "A Hide", "A Closed without view",
                                    "B Input 1", "B Closed without view"));
    EXPECT_EQ(ui->OpenedCount(), 0);
    EXPECT_EQ(view->Bindings(), 0);
    EXPECT_FALSE(view->closeButton->onClick.HasHandlers());
    events.clear();
    E().Step();
    // Both must be released in this frame, but their order is left open.
    EXPECT_THAT(events, UnorderedElementsAre("B Released", "A Released"));
}

TEST_F(UiManagerTest, AScreenClosedByAnEarlierTickHandlerStillTakesThatTickSafely) {
    // Opened first so that its tick handler runs first and closes A before A's own handler gets
    // its turn.
    auto* other = ui->ShowAdditional<OtherScreenMediator>(UiElementType::Window);
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A", 1);
    other->onTick = [this] { ui->HideAdditional<TestScreenMediator>(); };
    events.clear();

    timer->Update();

    // Removed during the raise, the closed screen's handler still runs in it, unmediated.
    EXPECT_THAT(events, ElementsAre("view Disable", "A Hide", "A Tick unmediated", "view Render 2"));
    events.clear();
    // A's handler is now gone, and the window's handler asks to hide a class with nothing open, so
    // the list stays empty.
    timer->Update();
    EXPECT_THAT(events, IsEmpty());
    E().Step();
    EXPECT_THAT(events, ElementsAre("A Released"));
}

TEST_F(UiManagerTest, AScreenClosingItselfFromItsTickIsReleasedAfterTheRaise) {
    auto* a = ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A");
    a->closeOnTick = [](UiManager& m) { m.HideAllAdditionals(); };
    events.clear();

    timer->Update();

    // The tick begins with the screen open and carries on after the close: the model still goes
    // from 0 to 1 and the view, which keeps it, renders.
    EXPECT_THAT(events, ElementsAre("A Tick", "view Disable", "A Hide", "view Render 1"));
    E().Step();
    EXPECT_THAT(events.back(), "A Released");
}

TEST_F(UiManagerTest, EndingTheScopeClosesOpenScreens) {
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A");
    events.clear();

    scope->End();

    EXPECT_THAT(events, ElementsAre("view Disable", "A Hide"));
    EXPECT_FALSE(timer->OnTick.HasHandlers());
}

TEST_F(UiManagerTest, ADestroyedViewIsMadeAgainAndItsClosingIsSafe) {
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "A");
    TestScreenView* first = TestView();
    E().Destroy(first->gameObject());
    first->IsActive(true);  // does nothing on a destroyed view

    ui->HideAllAdditionals();  // the mediator has lost its view: Hide runs without it
    E().Step();
    ui->ShowAdditional<TestScreenMediator>(UiElementType::Hud, "B");

    ASSERT_NE(TestView(), nullptr);
    // One child means the destroyed view has left the root and a single new one took its place.
    EXPECT_EQ(hudRoot->childCount(), 1);
    EXPECT_TRUE(TestView()->gameObject()->activeSelf());
}

TEST_F(UiManagerTest, ForceShowActivatesTheViewWithoutAMediator) {
    testscreen::RegisterView<TestScreenView>("TestScreen", false);

    ui->ForceShow<TestScreenView>(UiElementType::PopUp);

    ASSERT_NE(TestView(), nullptr);
    EXPECT_EQ(TestView()->transform().parent(), popupRoot);
    EXPECT_TRUE(TestView()->gameObject()->activeSelf());
    EXPECT_THAT(events, ElementsAre("view Enable"));
    // Without a mediator the view does not count as an opened screen.
    EXPECT_EQ(ui->OpenedCount(), 0);
}

TEST(UiManagerNames, ViewPathDropsEveryViewFromTheClassName) {
    struct Case {
        const char* className;
        const char* path;
    };
    // "VViewiew" shows that removal is a single pass: taking out the inner "View" joins "V" and
    // "iew" into a new "View", which stays.
    for (const Case& c :
         {Case{"MainHudView", "UiElements/MainHud"}, Case{"DialogPopUpWindowView", "UiElements/DialogPopUpWindow"},
          Case{"Inventory", "UiElements/Inventory"}, Case{"ViewTestView", "UiElements/Test"},
          Case{"VViewiew", "UiElements/View"}}) {
        EXPECT_EQ(UiManager::GetViewPath(c.className), c.path) << c.className;
    }
    EXPECT_EQ(UiManager::GetClassName(typeid(TestScreenView)), "TestScreenView");
    // The namespace is dropped from the name.
    EXPECT_EQ(UiManager::GetClassName(typeid(testscreen::Scoped)), "Scoped");
}

}  // namespace
