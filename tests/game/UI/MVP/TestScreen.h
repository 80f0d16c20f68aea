#pragma once

// A small screen on the framework, for the framework's own tests: every step it takes is written
// to a shared record ("<name> Show", "view Render 3", ...).

#include "System/Timer.h"
#include "UI/MVP/BaseHudWithModel.h"
#include "UI/MVP/Mediator.h"
#include "UI/MVP/Observable.h"
#include "UI/MVP/UiManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testscreen {

// The record outlives the engine and every screen.
inline std::vector<std::string>*& Record() {
    static std::vector<std::string>* record = nullptr;
    return record;
}
inline void Note(const std::string& line) {
    if (Record()) Record()->push_back(line);
}

struct Scoped {};

}  // namespace testscreen

enum class TestScreenInputEnum { Ok = 0, Close = 1 };

struct TestScreenModel : Observable {
    int Value = 0;
};

class TestScreenView : public BaseHudWithModel<TestScreenModel, TestScreenInputEnum> {
public:
    eng::Button* okButton = nullptr;
    eng::Button* closeButton = nullptr;
    Timer* injectedTimer = nullptr;

    void Inject(eng::DiContainer& c) override { injectedTimer = c.TryResolve<Timer>(); }
    TestScreenModel* CurrentModel() const { return Model(); }
    int Bindings() const { return ButtonListenerCount(); }

protected:
    void OnEnable() override {
        testscreen::Note("view Enable");
        AddListener(okButton, TestScreenInputEnum::Ok);
        AddListener(closeButton, TestScreenInputEnum::Close);
    }
    void OnDisable() override {
        testscreen::Note("view Disable");
        RemoveListener(okButton);
        RemoveListener(closeButton);
    }
    void OnModelChanged(TestScreenModel& model) override {
        testscreen::Note("view Render " + std::to_string(model.Value));
    }
};

// Opens with Value = its number; Ok adds one; Close closes every screen of its class.
// While `closeOnTick` names a screen class, its tick closes that class.
class TestScreenMediator : public Mediator<TestScreenView> {
public:
    explicit TestScreenMediator(std::string name, int value = 0) : _name(std::move(name)), _value(value) {}
    ~TestScreenMediator() override { testscreen::Note(_name + " Released"); }

    void Inject(eng::DiContainer& c) override {
        _uiManager = c.Resolve<UiManager>();
        _timer = c.Resolve<Timer>();
    }

    std::shared_ptr<TestScreenModel> model;
    void (*closeOnTick)(UiManager&) = nullptr;

protected:
    void Show() override {
        testscreen::Note(_name + " Show");
        model = std::make_shared<TestScreenModel>();
        model->Value = _value;
        View()->Model(model);
        View()->OnInputReceived.Add(this, &TestScreenMediator::OnInputReceivedHandler);
        _timer->OnTick.Add(this, &TestScreenMediator::Update);
    }
    void Hide() override {
        testscreen::Note(_name + " Hide");
        // None when the view's object was destroyed while the screen was open.
        if (TestScreenView* view = View())
            view->OnInputReceived.Remove(this, &TestScreenMediator::OnInputReceivedHandler);
        _timer->OnTick.Remove(this, &TestScreenMediator::Update);
    }

private:
    void OnInputReceivedHandler(TestScreenInputEnum input, std::any) {
        testscreen::Note(_name + " Input " + std::to_string(static_cast<int>(input)));
        if (input == TestScreenInputEnum::Ok) {
            ++model->Value;
            model->SetChanged();
        } else if (input == TestScreenInputEnum::Close) {
            _uiManager->HideAdditional<TestScreenMediator>();
            // Still inside the button's raise: this object must still be usable.
            testscreen::Note(_name + " Closed " + (View() ? "with view" : "without view"));
        }
    }
    void Update() {
        testscreen::Note(_name + " Tick" + (View() ? "" : " unmediated"));
        if (closeOnTick) closeOnTick(*_uiManager);
        ++model->Value;
        model->SetChanged();
    }

    std::string _name;
    int _value;
    UiManager* _uiManager = nullptr;
    Timer* _timer = nullptr;
};

// A second screen class, to tell classes apart.
class OtherScreenView : public TestScreenView {};
class OtherScreenMediator : public Mediator<OtherScreenView> {
public:
    ~OtherScreenMediator() override { testscreen::Note("other Released"); }
    void Inject(eng::DiContainer& c) override { _timer = c.Resolve<Timer>(); }
    // Run on every tick while open, and at the end of Hide.
    std::function<void()> onTick;
    std::function<void()> onHide;

protected:
    void Show() override {
        testscreen::Note("other Show");
        View()->Model(std::make_shared<TestScreenModel>());
        _timer->OnTick.Add(this, &OtherScreenMediator::Update);
    }
    void Hide() override {
        testscreen::Note("other Hide");
        _timer->OnTick.Remove(this, &OtherScreenMediator::Update);
        if (onHide) onHide();
    }

private:
    void Update() {
        if (onTick) onTick();
    }
    Timer* _timer = nullptr;
};

// A subclass of a screen's mediator counts as that screen.
class DerivedTestScreenMediator : public TestScreenMediator {
public:
    DerivedTestScreenMediator() : TestScreenMediator("derived") {}
};

// A screen whose view template nobody registered.
class MissingView : public TestScreenView {};
class MissingMediator : public Mediator<MissingView> {
public:
    static inline int shows = 0;

protected:
    void Show() override { ++shows; }
    void Hide() override {}
};

namespace testscreen {

// Registers a view template under "UiElements/<path>": a root carrying the view, with an Ok and
// a Close button below it.
template <class TView>
void RegisterView(const std::string& path, bool active = true) {
    eng::Resources::RegisterTemplate(
        "UiElements/" + path, eng::Template::Make(path, [path, active] {
            eng::Engine& e = eng::Engine::Current();
            eng::SceneObject* root = e.CreateObject(path);
            auto* view = root->AddComponent<TView>();
            view->okButton = e.CreateObject("Ok", &root->transform())->AddComponent<eng::Button>();
            view->closeButton = e.CreateObject("Close", &root->transform())->AddComponent<eng::Button>();
            root->SetActive(active);
            return root;
        }));
}

}  // namespace testscreen
