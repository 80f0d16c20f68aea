/*
 * Pins down how a HUD view is tied to its model and its buttons. The probe view writes each apply
 * and render to the fixture's event list, and the tests compare that list, the model's observer
 * list and the reported inputs in exact order. Handing over a model runs the apply hook, moves the
 * view between observer lists and renders; button presses come back through OnInputReceived until
 * the button is removed or the view is freed.
 */
#include "UI/MVP/BaseHudWithModel.h"

#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

enum class ProbeInputEnum { First = 0, Second = 1 };

struct ProbeModel : Observable {
    int Value = 0;
};
// Carries no Value, so a render it triggers can only take its number from the model the view
// holds.
struct OtherModel : Observable {};

// Only fills a place in an observer list, to make the view's position in it visible.
struct NullObserver : IObserver {
    void OnObjectChanged(Observable&) override {}
};

// The using lines make the base's members public here, so that tests can bind buttons and read the
// held model directly.
class ProbeView : public BaseHudWithModel<ProbeModel, ProbeInputEnum> {
public:
    // Must be set before the first model is handed over or changed, since both hooks write through
    // it.
    std::vector<std::string>* out = nullptr;
    using BaseHudWithModel::AddListener;
    using BaseHudWithModel::Model;
    using BaseHudWithModel::RemoveListener;

protected:
    void OnEnable() override {}
    void OnDisable() override {}
    void OnModelChanged(ProbeModel& model) override { out->push_back("render " + std::to_string(model.Value)); }
    // Model() still returns the old model at this point, which is why handing over 2 after 1 reads
    // "apply 2 over 1".
    void OnApplyModel(ProbeModel* model) override {
        out->push_back("apply " + Describe(model) + " over " + Describe(Model()));
    }

private:
    static std::string Describe(const ProbeModel* m) { return m ? std::to_string(m->Value) : "none"; }
};

class BaseHudWithModelTest : public EngineTest {
protected:
    BaseHudWithModelTest() {
        view = E().CreateObject("View")->AddComponent<ProbeView>();
        view->out = &events;
    }
    static std::shared_ptr<ProbeModel> MakeModel(int value) {
        auto m = std::make_shared<ProbeModel>();
        m->Value = value;
        return m;
    }
    ProbeView* view = nullptr;
};

TEST_F(BaseHudWithModelTest, HandingOverAModelMovesTheViewBetweenObserverListsAndRendersOnce) {
    auto first = MakeModel(1);
    auto second = MakeModel(2);
    NullObserver other;

    view->Model(first);
    view->Model(second);
    EXPECT_THAT(events, ElementsAre("apply 1 over none", "render 1", "apply 2 over 1", "render 2"));
    EXPECT_THAT(first->Observers(), IsEmpty());
    EXPECT_THAT(second->Observers(), ElementsAre(view));

    // The held model again: the view joins at the end of its list and renders once.
    second->AddObserver(&other);
    events.clear();
    view->Model(second);
    EXPECT_THAT(events, ElementsAre("apply 2 over 2", "render 2"));
    EXPECT_THAT(second->Observers(), ElementsAre(&other, view));

    events.clear();
    // Null still runs the apply hook and takes the view off the old model's list, but there is
    // nothing to render.
    view->Model(nullptr);
    EXPECT_THAT(events, ElementsAre("apply none over 2"));
    EXPECT_THAT(second->Observers(), ElementsAre(&other));
    EXPECT_EQ(view->Model(), nullptr);
}

TEST_F(BaseHudWithModelTest, AChangeOfAnotherObservableRendersTheHeldModel) {
    // The test keeps no reference to this model, so the view itself has to keep it alive until the
    // render below.
    view->Model(MakeModel(4));
    OtherModel other;
    other.AddObserver(view);
    events.clear();

    other.SetChanged();

    EXPECT_THAT(events, ElementsAre("render 4"));
    other.RemoveObserver(view);
}

TEST_F(BaseHudWithModelTest, EachBindingReportsItsInputAndArgumentAndRemovingTheButtonDropsAllOfIt) {
    auto* button = E().CreateObject("Button")->AddComponent<eng::Button>();
    auto* spare = E().CreateObject("Spare")->AddComponent<eng::Button>();
    std::vector<std::string> inputs;
    // The argument is empty for a binding added without one; otherwise it must hold exactly an
    // int, or any_cast throws.
    view->OnInputReceived.Add(&inputs, [&](ProbeInputEnum input, std::any arg) {
        inputs.push_back(std::to_string(static_cast<int>(input)) + ":" +
                         (arg.has_value() ? std::to_string(std::any_cast<int>(arg)) : "none"));
    });
    view->AddListener(button, ProbeInputEnum::First);
    view->AddListener(button, ProbeInputEnum::Second, 9);
    view->AddListener(spare, ProbeInputEnum::Second);

    button->onClick.Raise();
    EXPECT_THAT(inputs, ElementsAre("0:none", "1:9"));

    inputs.clear();
    view->RemoveListener(button);
    button->onClick.Raise();
    spare->onClick.Raise();
    EXPECT_THAT(inputs, ElementsAre("1:none"));
    EXPECT_FALSE(button->onClick.HasHandlers());
}

TEST_F(BaseHudWithModelTest, UnbindingAButtonFromItsOwnPressIsSafeForTheBindingsStillInThatRaise) {
    auto* button = E().CreateObject("Button")->AddComponent<eng::Button>();
    std::vector<int> inputs;
    view->OnInputReceived.Add(&inputs, [&](ProbeInputEnum input, std::any) {
        inputs.push_back(static_cast<int>(input));
        // The first call removes both bindings while the raise is still running; the second call
        // then finds nothing left to remove.
        view->RemoveListener(button);
    });
    view->AddListener(button, ProbeInputEnum::First);
    view->AddListener(button, ProbeInputEnum::Second);

    button->onClick.Raise();
    button->onClick.Raise();

    // The press began with both bindings, so both report it; the next press finds none.
    EXPECT_THAT(inputs, ElementsAre(0, 1));
}

TEST_F(BaseHudWithModelTest, ADestroyedViewRendersNothingAndLeavesItsModelWhenFreed) {
    auto model = MakeModel(3);
    auto* button = E().CreateObject("Button")->AddComponent<eng::Button>();
    view->Model(model);
    view->AddListener(button, ProbeInputEnum::First);
    events.clear();

    E().Destroy(view->gameObject());
    // Destroy has been called but no step has run yet: even in this gap a change must not reach
    // the view's render.
    model->SetChanged();
    EXPECT_THAT(events, IsEmpty());

    // The step frees the view; afterwards neither the model nor the button, which both live on,
    // may still refer to it.
    E().Step();
    EXPECT_THAT(model->Observers(), IsEmpty());
    EXPECT_FALSE(button->onClick.HasHandlers());
}

}  // namespace
