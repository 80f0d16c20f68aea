/*
 * Feeds pointer input into a small UI scene and checks which objects are hit and which callbacks
 * they hear. Input is queued through the engine's input object and handled in the next step, so a
 * press, a move and a release are each followed by a step of their own. Hit tests can also be
 * asked for directly, with no step. Handlers often sit on a parent of the image that is hit, which
 * makes the walk up from hit to handler part of what is tested. Click and drag are checked with
 * the editor setting on and off, against the same expected results.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "support/UiFixture.h"

#include <fmt/format.h>

#include <functional>

namespace {

// Images and presses share this spot, so the images overlap there and the hit order depends on
// drawing alone.
const glm::vec2 POINT{300.0f, 400.0f};

// Records every pointer callback with the positions it was given.
struct PointerRecorder : eng::Component,
                         eng::IPointerDownHandler,
                         eng::IPointerUpHandler,
                         eng::IPointerClickHandler,
                         eng::IBeginDragHandler,
                         eng::IDragHandler,
                         eng::IEndDragHandler {
    // Not owned: the list must outlive the component that writes to it.
    std::vector<std::string>* out;
    explicit PointerRecorder(std::vector<std::string>* o) : out(o) {}
    // Whole numbers print without a fraction, giving texts such as "Down 300,400" that the tests
    // compare literally.
    void Note(const char* what, glm::vec2 v) { out->push_back(fmt::format("{} {},{}", what, v.x, v.y)); }
    void OnPointerDown(const eng::PointerEventData& e) override { Note("Down", e.position); }
    void OnPointerUp(const eng::PointerEventData& e) override { Note("Up", e.position); }
    void OnPointerClick(const eng::PointerEventData& e) override { Note("Click", e.position); }
    void OnBeginDrag(const eng::PointerEventData& e) override {
        // Two entries for one callback: where the pointer is when the drag begins, and where it
        // was pressed.
        Note("BeginDrag", e.position);
        Note("from", e.pressPosition);
    }
    // Logs the movement since the last position rather than the position itself, unlike the other
    // callbacks.
    void OnDrag(const eng::PointerEventData& e) override { Note("Drag", e.delta); }
    void OnEndDrag(const eng::PointerEventData& e) override { Note("EndDrag", e.position); }
};

}  // namespace

TEST_F(UiTest, HitsComeFrontToBackBySortingOrderThenDrawOrder) {
    eng::Canvas* a = MakeCanvas("A");
    MakeCanvas("B", 5);
    eng::Canvas* c = MakeCanvas("C");  // a later root at the same order draws over A
    eng::Image* a1 = MakeImage("a1", a->transform(), POINT);
    MakeImage("a3", a1->transform(), POINT);  // a child draws over its parent, under later siblings
    eng::Image* m = MakeImage("M", a->transform(), POINT);
    m->gameObject()->AddComponent<eng::Canvas>();  // nested, not overriding: draws at A's order
    m->gameObject()->AddComponent<eng::GraphicRaycaster>();
    MakeImage("a2", a->transform(), POINT);
    eng::Image* n = MakeImage("N", a->transform(), POINT);
    auto* lifted = n->gameObject()->AddComponent<eng::Canvas>();
    // From here on N sorts by its own order, 2, and leaves the order of its parent canvas.
    lifted->overrideSorting = true;
    lifted->sortingOrder = 2;
    n->gameObject()->AddComponent<eng::GraphicRaycaster>();
    MakeImage("b1", E().Find("B")->transform(), POINT);
    MakeImage("c1", c->transform(), POINT);
    MakeImage("elsewhere", a->transform(), POINT + glm::vec2(500, 0));

    // Order 5 comes first, then N with 2, then the roots at the same order: C before A. Within A
    // the images draw as a1, its child a3, M, a2, and the hits are the reverse of that. The image
    // 500 px away is missing, and the nested canvases do not make M or N appear twice.
    EXPECT_EQ(HitNames(POINT), (std::vector<std::string>{"b1", "N", "c1", "a2", "M", "a3", "a1"}));
    const auto hits = eng::EventSystem::Current().RaycastAll(POINT);
    EXPECT_EQ(hits[1].sortingOrder, 2);
    EXPECT_EQ(hits[1].graphic, n);
}

TEST_F(UiTest, WhatCannotBeHitDropsOutAtOnce) {
    struct Case {
        const char* what;
        std::function<void(eng::Image* target, eng::Canvas* canvas)> change;
    };
    const Case cases[] = {
        {"object deactivated", [](eng::Image* t, eng::Canvas*) { t->gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](eng::Image* t, eng::Canvas*) { t->transform().parent()->gameObject()->SetActive(false); }},
        {"object destroyed", [](eng::Image* t, eng::Canvas*) { eng::Destroy(t->gameObject()); }},
        {"hit test off", [](eng::Image* t, eng::Canvas*) { t->raycastTarget = false; }},
        {"graphic disabled", [](eng::Image* t, eng::Canvas*) { t->SetEnabled(false); }},
        {"raycaster disabled",
         [](eng::Image*, eng::Canvas* c) {
             c->gameObject()->GetComponent<eng::GraphicRaycaster>()->SetEnabled(false);
         }},
        {"canvas deactivated", [](eng::Image*, eng::Canvas* c) { c->gameObject()->SetActive(false); }},
    };
    for (const Case& k : cases) {
        eng::Canvas* canvas = MakeCanvas("UI");
        eng::SceneObject* holder = E().CreateObject("holder", &canvas->transform());
        eng::Image* target = MakeImage("target", holder->transform(), POINT);
        // Proves that the target can be hit before the change, so an empty result afterwards is
        // owed to the change alone.
        ASSERT_EQ(HitNames(POINT), std::vector<std::string>{"target"}) << k.what;
        k.change(target, canvas);
        EXPECT_TRUE(HitNames(POINT).empty()) << k.what;  // same frame: no step in between
        // The cases share one spot, so a canvas left behind would add a second "target" to the
        // next one's first check.
        eng::Destroy(canvas->gameObject());
        E().Step();
    }
}

TEST_F(UiTest, ButtonClicksOnlyWhenPressedAndReleasedOverItWhileUsable) {
    struct Case {
        const char* what;
        std::function<void(eng::Button*)> betweenPressAndRelease;
        glm::vec2 releaseAt;
        int clicks;
    };
    const Case cases[] = {
        {"plain click", [](eng::Button*) {}, POINT, 1},
        {"not interactable", [](eng::Button* b) { b->interactable = false; }, POINT, 0},
        {"deactivated", [](eng::Button* b) { b->gameObject()->SetActive(false); }, POINT, 0},
        {"released elsewhere", [](eng::Button*) {}, POINT + glm::vec2(300, 0), 0},
    };
    for (bool editor : {true, false}) {
        E().SetIsEditor(editor);
        for (const Case& k : cases) {
            eng::Canvas* canvas = MakeCanvas("UI");
            // The hit lands on the label; the button is found on its parent.
            eng::Image* body = MakeImage("button", canvas->transform(), POINT);
            MakeImage("label", body->transform(), POINT, {50, 20});
            auto* button = body->gameObject()->AddComponent<eng::Button>();
            int clicks = 0;
            button->onClick.Add(&clicks, [&] { ++clicks; });

            eng::Input().PointerDown(POINT.x, POINT.y);
            // The press is handled in a step of its own, so the change below falls between press
            // and release.
            E().Step();
            k.betweenPressAndRelease(button);
            eng::Input().PointerUp(k.releaseAt.x, k.releaseAt.y);
            E().Step();
            EXPECT_EQ(clicks, k.clicks) << k.what << (editor ? " (editor)" : " (device)");
            // The listener refers to clicks, which ends with this pass of the loop, so the button
            // goes first.
            eng::Destroy(canvas->gameObject());
            E().Step();
        }
    }
}

TEST_F(UiTest, DragBeginsPastTheThresholdAndEndsAtRelease) {
    for (bool editor : {true, false}) {
        E().SetIsEditor(editor);
        // The list belongs to the fixture, so the first pass would otherwise still be in it during
        // the second.
        events.clear();
        eng::Canvas* canvas = MakeCanvas("UI");
        eng::Image* area = MakeImage("area", canvas->transform(), POINT, {400, 400});
        area->gameObject()->AddComponent<PointerRecorder>(&events);
        MakeImage("knob", area->transform(), POINT);  // hit first; handlers sit on its parent

        eng::Input().PointerDown(300, 400);
        E().Step();
        eng::Input().PointerMove(305, 400);  // within 10 px: still a press
        E().Step();
        eng::Input().PointerMove(330, 400);
        E().Step();
        E().Step();  // resting: no drag callback
        eng::Input().PointerMove(350, 420);
        E().Step();
        eng::Input().PointerUp(350, 420);
        E().Step();
        // The move to 305 is 5 px from the press and stays silent; 330 is 30 px away and starts
        // the drag. The first delta is 25, not 30, because it counts from the last position, 305.
        // The recorder handles both press and drag, so the release still gives it a click, between
        // the up and the end of the drag.
        EXPECT_EQ(events, (std::vector<std::string>{"Down 300,400", "BeginDrag 330,400", "from 300,400", "Drag 25,0",
                                                    "Drag 20,20", "Up 350,420", "Click 350,420", "EndDrag 350,420"}))
            << (editor ? "editor" : "device");
        eng::Destroy(canvas->gameObject());
        E().Step();
    }
}

TEST_F(UiTest, ADragThatBeginsOnAButtonTakesItsClickAway) {
    eng::Canvas* canvas = MakeCanvas("UI");
    eng::Image* area = MakeImage("area", canvas->transform(), POINT, {400, 400});
    area->gameObject()->AddComponent<PointerRecorder>(&events);
    eng::Image* body = MakeImage("button", area->transform(), POINT);
    auto* button = body->gameObject()->AddComponent<eng::Button>();
    int clicks = 0;
    button->onClick.Add(&clicks, [&] { ++clicks; });

    eng::Input().PointerDown(300, 400);
    E().Step();
    eng::Input().PointerMove(300, 380);
    E().Step();
    // Released exactly where it was pressed, over the button again, so only the drag in between
    // can explain the missing click. The way back from 380 to 400 still arrives as a last drag of
    // 0,20 before the end.
    eng::Input().PointerUp(300, 400);
    E().Step();
    EXPECT_EQ(clicks, 0);
    // The press is over for the button once the drag begins: its up goes out then, not at the release.
    EXPECT_EQ(events, (std::vector<std::string>{"Down 300,400", "BeginDrag 300,380", "from 300,400", "Up 300,380",
                                                "Drag 0,-20", "Drag 0,20", "EndDrag 300,400"}));
}

TEST_F(UiTest, AHandlerDeactivatedDuringADragHearsNoMore) {
    eng::Canvas* canvas = MakeCanvas("UI");
    eng::Image* area = MakeImage("area", canvas->transform(), POINT, {400, 400});
    area->gameObject()->AddComponent<PointerRecorder>(&events);

    eng::Input().PointerDown(300, 400);
    E().Step();
    eng::Input().PointerMove(340, 400);
    E().Step();
    area->gameObject()->SetActive(false);
    eng::Input().PointerMove(360, 400);
    E().Step();
    eng::Input().PointerUp(360, 400);
    E().Step();
    // The drag of 40 is the last thing heard. The move to 360, the up and the end of the drag all
    // fall after the deactivation and reach nobody.
    EXPECT_EQ(events, (std::vector<std::string>{"Down 300,400", "BeginDrag 340,400", "from 300,400", "Drag 40,0"}));
}
