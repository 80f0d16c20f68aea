/*
 * Opens the dialog, win and defeat windows through the screen service, presses their buttons and
 * checks which actions ran and which windows closed. The fixture builds the scene and resolves the
 * service; a test then opens windows with ShowAdditional, finds a button on the view through the
 * holder and clicks it. Actions made by Note write to the events list, so one entry proves both
 * that the action ran and whether its window was still open at that moment. Several windows of one
 * class follow a single view, which is why one press can run and close more than one of them.
 */
#include "UI/MVP/UiManager.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowMediator.h"
#include "UI/Windows/LooseWindow/LooseWindowMediator.h"
#include "UI/Windows/WinWindow/WinWindowMediator.h"
#include "content/WindowTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A canvas with its layer roots, the screen service and the shipped window templates.
class MessageWindowTest : public UiTest {
protected:
    // The holder is created before UiManager is bound, because the binding takes its pointer. The
    // manager is resolved only after the scope has started, so ui stays null until the last line.
    MessageWindowTest() {
        RegisterWindowTemplates();
        eng::Canvas* canvas = MakeCanvas("Canvas");
        UiObjectsHolder::Settings layers;
        layers.Canvas = canvas;
        // The three roots become children of the canvas in this order, HUD first and pop-ups last.
        layers.HudTransform = &E().CreateObject("Hud", &canvas->transform())->transform();
        layers.WindowTransform = &E().CreateObject("Window", &canvas->transform())->transform();
        layers.PopupTransform = &E().CreateObject("PopUp", &canvas->transform())->transform();
        holder = E().CreateObject("UiObjectsHolder")->AddComponent<UiObjectsHolder>(layers);
        scope.BindNew<UiManager>(holder);
        scope.Start();
        ui = scope.Resolve<UiManager>();
    }
    // A derived destructor runs before the base one, so the scope ends while the engine and its
    // scene objects still exist.
    ~MessageWindowTest() override { scope.End(); }

    // Looks the view up by its exact type and the button by its object's name. The result is null
    // when the holder has no such view, and callers hand it straight to Click, so the window must
    // have been shown first.
    template <class TView>
    eng::Button* ButtonOf(const std::string& name) const {
        auto* view = holder->TryGetUiElement(typeid(TView));
        return view ? PartOf<eng::Button>(dynamic_cast<TView*>(view)->gameObject(), name) : nullptr;
    }
    // Calls the button's handler directly, with no raycast, so a button covered by another window
    // can still be pressed.
    static void Click(eng::Button* button) { button->OnPointerClick(eng::PointerEventData{}); }
    // An action that records its name and whether a window of class T was still open.
    template <class T>
    std::function<void()> Note(const std::string& name) {
        // IsOpened is asked when the action runs, not when it is made; that is what tells "ok
        // while open" from "ok after closing".
        return [this, name] { events.push_back(name + (ui->IsOpened<T>() ? " while open" : " after closing")); };
    }

    eng::DiContainer scope;
    UiObjectsHolder* holder = nullptr;
    UiManager* ui = nullptr;
};

TEST_F(MessageWindowTest, DialogShowsTheMessageAndRunsEachButtonsActionBeforeClosing) {
    // Each pass opens the dialog afresh and starts from an empty events list, so the counts below
    // belong to one button.
    for (const char* button : {"OkButton", "CancelButton"}) {
        events.clear();
        DialogPopUpWindowMediatorParameters parameters;
        parameters.Message = "Leave the battle?";
        parameters.OkButtonAction = Note<DialogPopUpWindowMediator>("ok");
        parameters.CancelButtonAction = Note<DialogPopUpWindowMediator>("cancel");
        ui->ShowAdditional<DialogPopUpWindowMediator>(UiElementType::PopUp, parameters);
        // This pointer is used again after the closing: the view's object is deactivated, not
        // destroyed, so activeSelf can still be read.
        auto* view = dynamic_cast<DialogPopUpWindowView*>(holder->TryGetUiElement(typeid(DialogPopUpWindowView)));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(PartOf<eng::Text>(view->gameObject(), "Message")->text, "Leave the battle?");

        eng::Button* pressed = ButtonOf<DialogPopUpWindowView>(button);
        Click(pressed);
        // ElementsAre matches the whole list, so this also proves that the other button's action
        // did not run.
        EXPECT_THAT(events, ElementsAre(std::string(button) == "OkButton" ? "ok while open" : "cancel while open"));
        EXPECT_FALSE(ui->IsOpened<DialogPopUpWindowMediator>());
        EXPECT_FALSE(view->gameObject()->activeSelf());
        // Closed, the window no longer hears its buttons.
        Click(pressed);
        // The size is still 1 after two clicks, so the second one ran nothing.
        EXPECT_EQ(events.size(), 1u) << button;
    }
}

TEST_F(MessageWindowTest, DialogWithoutActionsClosesOnEitherButton) {
    for (const char* button : {"OkButton", "CancelButton"}) {
        ui->ShowAdditional<DialogPopUpWindowMediator>(UiElementType::PopUp, DialogPopUpWindowMediatorParameters{});
        Click(ButtonOf<DialogPopUpWindowView>(button));
        EXPECT_FALSE(ui->IsOpened<DialogPopUpWindowMediator>()) << button;
    }
    // A missing action is passed over quietly, without an error in the log.
    EXPECT_THAT(log.Texts(eng::LogLevel::Error), IsEmpty());
}

// A press closes every window of its class: those opened before and those its own action opens.
TEST_F(MessageWindowTest, APressClosesEveryDialogTheActionsOwnOpeningsIncluded) {
    // Two dialogs are open before the press, this one without an action and the next with one that
    // opens a third.
    ui->ShowAdditional<DialogPopUpWindowMediator>(UiElementType::PopUp, DialogPopUpWindowMediatorParameters{});
    DialogPopUpWindowMediatorParameters parameters;
    // Runs in the middle of the press, so the set of open dialogs grows while the click is still
    // being handled.
    parameters.OkButtonAction = [this] {
        ui->ShowAdditional<DialogPopUpWindowMediator>(UiElementType::PopUp, DialogPopUpWindowMediatorParameters{});
        events.push_back("opened another");
    };
    ui->ShowAdditional<DialogPopUpWindowMediator>(UiElementType::PopUp, parameters);
    ui->ShowAdditional<WinWindowMediator>(UiElementType::PopUp, WinWindowMediatorParameters{});

    Click(ButtonOf<DialogPopUpWindowView>("OkButton"));
    EXPECT_THAT(events, ElementsAre("opened another"));
    EXPECT_FALSE(ui->IsOpened<DialogPopUpWindowMediator>());
    EXPECT_TRUE(ui->IsOpened<WinWindowMediator>());
    // Four windows were opened in all, three dialogs and the win window; the three dialogs are
    // gone, which leaves 1.
    EXPECT_EQ(ui->OpenedCount(), 1);
}

// The win and defeat windows: one Ok that runs its action, then closes every window of its class
// and no other.
template <class T>
class OkWindowTest : public MessageWindowTest {};
using OkWindows = ::testing::Types<WinWindowMediator, LooseWindowMediator>;
TYPED_TEST_SUITE(OkWindowTest, OkWindows);

// The fixture is a dependent base here, so its members need this-> and its member templates the
// template keyword.
TYPED_TEST(OkWindowTest, OkRunsTheActionThenClosesEveryWindowOfItsClass) {
    using View = typename TypeParam::ViewClass;
    typename TypeParam::ParametersType parameters;
    parameters.OkButtonAction = this->template Note<TypeParam>("ok");
    UiManager* screens = this->ui;
    screens->template ShowAdditional<TypeParam>(UiElementType::PopUp, parameters);
    screens->template ShowAdditional<TypeParam>(UiElementType::PopUp, typename TypeParam::ParametersType{});
    screens->template ShowAdditional<DialogPopUpWindowMediator>(UiElementType::PopUp, DialogPopUpWindowMediatorParameters{});

    // The view answers the newer window, whose action is none; the older one's runs as well, as
    // both follow the one view.
    this->Click(this->template ButtonOf<View>("OkButton"));
    // Two windows were open but only the older one had an action, hence a single entry.
    EXPECT_THAT(this->events, ElementsAre("ok while open"));
    EXPECT_FALSE(screens->template IsOpened<TypeParam>());
    EXPECT_TRUE(screens->template IsOpened<DialogPopUpWindowMediator>());

    // Reopened, the same view shows a fresh window that hears its button again.
    screens->template ShowAdditional<TypeParam>(UiElementType::PopUp, parameters);
    this->Click(this->template ButtonOf<View>("OkButton"));
    // Exactly one more entry: had the first window with this action still been listening, the
    // press would have added two.
    EXPECT_THAT(this->events, ElementsAre("ok while open", "ok while open"));
    EXPECT_FALSE(screens->template IsOpened<TypeParam>());
}

}  // namespace
