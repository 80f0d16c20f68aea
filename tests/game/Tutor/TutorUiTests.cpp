#include "Tutor/TutorUi.h"

#include "Tutor/TutorHand.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/LootScene.h"

#include <gtest/gtest.h>

namespace {

// An overlay on the scene's tutorial layer whose hand (hidden) carries the hand's animator.
class TutorUiTest : public LootSceneTest {
protected:
    TutorUiTest() {
        Boot();
        eng::Transform* layer = &E().Find("Tutorial")->transform();
        eng::SceneObject* root = E().CreateObject("Tutor_00", layer);
        eng::RectTransform::Ensure(root)->sizeDelta = {1080.0f, 1920.0f};
        hand = E().CreateObject("Hand", &root->transform());
        hand->SetActive(false);
        eng::RectTransform::Ensure(hand);
        eng::SceneObject* pose = E().CreateObject("Pose", &hand->transform());
        animator = pose->AddComponent<eng::Animator>();
        animator->controllerPath = "Animators/TutorHand";
        tutor = root->AddComponent<TutorUi>(hand->AddComponent<TutorHand>());
        E().SceneContainer()->InjectGameObject(root);
    }

    eng::SceneObject* hand = nullptr;
    eng::Animator* animator = nullptr;
    TutorUi* tutor = nullptr;
};

TEST_F(TutorUiTest, TheHandPointsAtTheScreenPointOfAWorldPosition) {
    const glm::vec3 above{-1.0f, 1.0f, 9.0f};
    tutor->PointedHandWorldObject(above);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(animator->IsTriggerSet(TutorUi::POINTED_TRIGGER));
    glm::vec2 expected(0.0f);
    ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(ui->Canvas()->rectTransform(),
                                                                              OnScreen(above), expected));
    const glm::vec2 at = hand->GetComponent<eng::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.y, expected.y, 0.01f);
    // On a canvas centred on the screen, that is the world point's screen pixel.
    EXPECT_NEAR(hand->transform().position().x, OnScreen(above).x, 0.01f);
}

TEST_F(TutorUiTest, TheHandPointsAtAScreenElementByItsPosition) {
    eng::Transform* button = &inventoryHud->OpenCloseButton()->transform();
    tutor->PointedHandCanvasObject(*button);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(animator->IsTriggerSet(TutorUi::POINTED_TRIGGER));
    EXPECT_EQ(hand->transform().position(), button->position());
    tutor->HideHand();
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace

namespace {

// The overlays of the shipped content, shown and closed through the screen service.
class TutorOverlayTest : public LootSceneTest {
protected:
    TutorOverlayTest() { Boot(); }
    eng::Transform* Layer() { return &E().Find("Tutorial")->transform(); }
    eng::Animator* HandAnimator(TutorUi* tutor) {
        return tutor->TutorHand()->gameObject()->GetComponentInChildren<eng::Animator>();
    }
};

TEST_F(TutorOverlayTest, AtMostOneOverlayIsShownAndClosingForgetsIt) {
    TutorUi* first = ui->ShowTutorUiObject(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Tutor_03");
    EXPECT_EQ(first->transform().parent(), Layer());
    EXPECT_EQ(ui->CurrentTutorUi(), first);
    EXPECT_FALSE(first->TutorHand()->gameObject()->activeSelf());  // until it points

    // A second one is refused; the first stays.
    EXPECT_EQ(ui->ShowTutorUiObject(4), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Tutor UI is already shown, cannot show another one."});
    EXPECT_EQ(ui->CurrentTutorUi(), first);
    EXPECT_EQ(Layer()->childCount(), 1);

    eng::Ref<TutorUi> shown(first);
    ui->CloseTutorUiObject();
    EXPECT_FALSE(shown);  // destroyed at once
    EXPECT_EQ(ui->CurrentTutorUi(), nullptr);
    ui->CloseTutorUiObject();
    EXPECT_TRUE(log.Contains("No Tutor UI to close."));
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_NE(ui->ShowTutorUiObject(4), nullptr);
}

TEST_F(TutorOverlayTest, AMissingOverlayShowsNothingWithOneErrorNamingItsPath) {
    EXPECT_EQ(ui->ShowTutorUiObject(7), nullptr);
    EXPECT_EQ(ui->ShowTutorUiObject(-1), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Can't find tutor UI Tutor/Tutor_07", "Can't find tutor UI Tutor/Tutor_-01"}));
    EXPECT_EQ(Layer()->childCount(), 0);
    EXPECT_EQ(ui->CurrentTutorUi(), nullptr);
    EXPECT_NE(ui->ShowTutorUiObject(6), nullptr);
}

// With a one-second move the loop lasts 2 s: up at the start, pressed at 0.3 s, moving from 0.5 s
// to 1.5 s, lifted at the end, and back at the start at 2 s. The loop dies with its overlay.
TEST_F(TutorOverlayTest, TheDragGestureLoopsEveryTwoSecondsFromItsStart) {
    TutorUi* tutor = ui->ShowTutorUiObject(2);
    ASSERT_NE(tutor, nullptr);
    const glm::vec3 start{300.0f, 700.0f, 0.0f}, end{800.0f, 1200.0f, 0.0f};
    tutor->MovePointerBetween2Positions(start, end, 1.0f);
    eng::Transform& hand = tutor->TutorHand()->transform();
    eng::Animator* animator = HandAnimator(tutor);
    EXPECT_TRUE(tutor->TutorHand()->gameObject()->activeSelf());
    EXPECT_EQ(hand.position(), start);

    // Frames are 1/64 s: 0.3 s ends in frame 20, 0.5 s in frame 32, 1.5 s in 96, 2 s in 128.
    Frame(19);
    EXPECT_EQ(animator->CurrentStateName(), "UpStop");
    Frame(1);
    EXPECT_EQ(animator->CurrentStateName(), "DownStop");
    Frame(12);
    EXPECT_EQ(hand.position(), start);
    Frame(32);
    EXPECT_NEAR(hand.position().x, 550.0f, 0.01f);  // half way, in-out sine
    Frame(32);
    EXPECT_EQ(hand.position(), end);
    EXPECT_EQ(animator->CurrentStateName(), "UpStop");
    Frame(31);
    EXPECT_EQ(hand.position(), end);
    Frame(1);
    EXPECT_EQ(hand.position(), start);
    Frame(20);
    EXPECT_EQ(animator->CurrentStateName(), "DownStop");
    Frame(76);
    EXPECT_EQ(hand.position(), end);

    EXPECT_EQ(eng::Tweens().CountByTag(tutor), 1);
    ui->CloseTutorUiObject();
    EXPECT_EQ(eng::Tweens().CountByTag(tutor), 0);
    Frame(64);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
