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
