/*
 * Checks what the hero's view builds and animates: the item copies, the hand sprites, the equip
 * triggers, the turning, the sliding hands, the back light and the camera roll. Changes of
 * equipment are made on the model and observed on the scene objects, while movement and animation
 * calls go straight to the view. ExpectSlot holds the shared rules for a slot's copies, so most
 * equipment tests differ just in the action they run before it. Anything the view reads at
 * start-up, such as templates, the spawn point or the camera rig, has to be in place before
 * Start(). The animation tests count frames of 1/60 s, so six frames are half of a 0.2 s tween.
 */
#include "GameCore/Player/PlayerView.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenManager.h"
#include "support/HeroScene.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

namespace {

class PlayerViewTest : public HeroTest {
protected:
    // Checks the copies of one slot: the far copy under its holder on the "PlayerCharacter" layer
    // with its direct children (not deeper), the near copy of an arm under its hand with the
    // template's layers, the mirrored ones, and the hand's sprite.
    void ExpectSlot(EquipmentSlot slot, const std::string& id, bool holdsItem) {
        SCOPED_TRACE(std::string(ToString(slot)) + " " + id);
        // The order in the list matters: index 0 is the far copy and index 1 the near one. The
        // body has just a far copy, as first person shows nothing but the hands.
        const auto& copies = view->EquipmentViewObjectsOf(slot);
        const bool arm = slot != EquipmentSlot::Body;
        // Fatal, because the entries are indexed below. A fatal check leaves only this helper, so
        // the calling test goes on with its next line.
        ASSERT_EQ(copies.size(), arm ? 2u : 1u);
        eng::SceneObject* far = copies[0].Get();
        ASSERT_TRUE(far);
        EXPECT_EQ(far->name, "Item_" + id);
        eng::SceneObject* farHolder = slot == EquipmentSlot::ArmR   ? farRightHand
                                      : slot == EquipmentSlot::ArmL ? farLeftHand
                                                                    : farHead;
        EXPECT_EQ(far->transform().parent(), &farHolder->transform());
        EXPECT_EQ(far->layer, playerCharacterLayer);
        eng::SceneObject* part = far->transform().Find("Part")->gameObject();
        EXPECT_EQ(part->layer, playerCharacterLayer);
        // "Detail" sits one level below "Part" and keeps its default layer, which pins down that
        // the layer change reaches direct children and no further.
        EXPECT_EQ(part->transform().Find("Detail")->gameObject()->layer, eng::Layers::DEFAULT);
        const glm::vec3 mirrored(-1.0f, 1.0f, 1.0f), kept(1.0f);
        // The mirrored side differs between the two copies: the right arm's is flipped on the far
        // body, the left arm's in the near hand.
        EXPECT_EQ(far->transform().localScale(), slot == EquipmentSlot::ArmR ? mirrored : kept);
        if (!arm) return;

        eng::SceneObject* near = copies[1].Get();
        ASSERT_TRUE(near);
        EXPECT_EQ(near->name, "Item_" + id);
        EXPECT_EQ(near->transform().parent(), &(slot == EquipmentSlot::ArmR ? nearRightWeapon : nearLeftWeapon)->transform());
        EXPECT_EQ(near->layer, eng::Layers::DEFAULT);
        EXPECT_EQ(near->transform().Find("Part")->gameObject()->layer, eng::Layers::DEFAULT);
        EXPECT_EQ(near->transform().localScale(), slot == EquipmentSlot::ArmL ? mirrored : kept);
        eng::SpriteRenderer* hand = slot == EquipmentSlot::ArmR ? rightHandSprite : leftHandSprite;
        // Sprite 0 is the empty hand and 1 the holding one. The choice follows whether the slot
        // has an item, not whether a copy could be built.
        EXPECT_EQ(hand->sprite, config.NearHandSprites()[holdsItem ? 1 : 0]);
    }

    // Returns the references by value, so a list taken before a change outlives the rebuild. A
    // reference whose object was destroyed then tests as false, which is how callers find copies
    // left behind.
    std::vector<eng::Ref<eng::SceneObject>> AllCopies() const {
        std::vector<eng::Ref<eng::SceneObject>> all;
        for (EquipmentSlot slot : {EquipmentSlot::ArmR, EquipmentSlot::ArmL, EquipmentSlot::Body})
            for (const auto& copy : view->EquipmentViewObjectsOf(slot)) all.push_back(copy);
        return all;
    }

    // The right hand at local x, the left one mirrored.
    void ExpectHandsAt(float x) {
        EXPECT_FLOAT_EQ(rightHand->transform().localPosition().x, x);
        EXPECT_FLOAT_EQ(leftHand->transform().localPosition().x, -x);
    }

    // A trigger stays set until it is reset or used up, so without this a case would still see the
    // one set before it.
    void ClearTriggers() {
        animator->ResetTrigger("REquipTrigger");
        animator->ResetTrigger("LEquipTrigger");
    }
};

// Heading in degrees on the ground plane: 0 along +z, 90 along +x, within -180 to 180. Height
// plays no part in it.
float Yaw(const eng::Transform& t) {
    glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(PlayerViewTest, StartUpBuildsTheCopiesOfEverySlot) {
    Start();
    ExpectSlot(EquipmentSlot::ArmR, "Mace_1", true);
    ExpectSlot(EquipmentSlot::ArmL, "Sword_1", true);
    ExpectSlot(EquipmentSlot::Body, "EmptyBody_1", false);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerViewTest, EveryEquipmentChangeRebuildsAllSlotsAndSetsTheArmsTrigger) {
    Start();
    struct Case {
        const char* change;
        std::function<void()> act;
        EquipmentSlot slot;
        std::string id;
        bool holdsItem;
        const char* trigger;  // none for the body
    };
    // The cases run on one hero and build on each other. The last one can empty the body only
    // because the first put armour there, and Sword_2 stays in the right hand to the end.
    const Case cases[] = {
        {"armour on the body", [&] { hero->SetEquipment(std::make_shared<EquipmentData>("BodyArmor_1", 0), EquipmentSlot::Body); },
         EquipmentSlot::Body, "BodyArmor_1", true, nullptr},
        {"a new right weapon", [&] { hero->SetEquipment(std::make_shared<EquipmentData>("Sword_2", 0), EquipmentSlot::ArmR); },
         EquipmentSlot::ArmR, "Sword_2", true, "REquipTrigger"},
        {"the left arm emptied", [&] { hero->RemoveEquipment(EquipmentSlot::ArmL); },
         EquipmentSlot::ArmL, "EmptyHand_1", false, "LEquipTrigger"},
        {"a torch in the left hand", [&] { hero->SetEquipment(std::make_shared<EquipmentData>("Torch_1", 0), EquipmentSlot::ArmL); },
         EquipmentSlot::ArmL, "Torch_1", true, "LEquipTrigger"},
        {"the body emptied", [&] { hero->RemoveEquipment(EquipmentSlot::Body); },
         EquipmentSlot::Body, "EmptyBody_1", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ClearTriggers();
        // Taken before the change. Every one of these must be gone afterwards, including those of
        // slots the change did not touch.
        const auto before = AllCopies();
        c.act();
        for (const auto& old : before) EXPECT_FALSE(old) << "a copy of the last rebuild is left";
        ExpectSlot(c.slot, c.id, c.holdsItem);
        // Two copies for each arm and one for the body: 2 + 2 + 1 = 5. More would mean an earlier
        // rebuild was not cleared.
        EXPECT_EQ(AllCopies().size(), 5u);
        // The null check comes first because building a std::string from a null pointer is
        // undefined, and the body cases have no trigger. Both triggers are checked each time, so a
        // wrong arm's trigger is caught too.
        EXPECT_EQ(animator->IsTriggerSet("REquipTrigger"), c.trigger && std::string(c.trigger) == "REquipTrigger");
        EXPECT_EQ(animator->IsTriggerSet("LEquipTrigger"), c.trigger && std::string(c.trigger) == "LEquipTrigger");
    }
    // The other slots were rebuilt with the same items.
    ExpectSlot(EquipmentSlot::ArmR, "Sword_2", true);
    EXPECT_TRUE(Errors().empty());
}

// The configuration keeps a template it could not find as none; an id it never listed is missing
// altogether. Either way the slot shows nothing and the rest goes on.
TEST_F(PlayerViewTest, AnItemWithoutATemplateIsOneErrorAndNoCopiesButKeepsItsSpriteAndTrigger) {
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed as none" : "not listed");
        // A copy of the configured map, edited and then handed back. The entry is erased in both
        // passes, as emplace would leave an existing one unchanged.
        auto prefabs = config.EquipmentsPrefabs();
        prefabs.erase("Torch_1");
        if (listed) prefabs.emplace("Torch_1", nullptr);
        config.SetEquipmentsPrefabs(std::move(prefabs));
        // Only the first pass starts the hero. The second changes the configuration under the
        // running one, which shows that templates are looked up at each rebuild and not kept from
        // start-up.
        if (!hero) Start();
        log.Clear();
        ClearTriggers();
        hero->SetEquipment(std::make_shared<EquipmentData>("Torch_1", 0), EquipmentSlot::ArmL);
        EXPECT_EQ(Errors(), std::vector<std::string>{"No equipment template for Torch_1: the hero shows nothing in slot ArmL"});
        EXPECT_TRUE(view->EquipmentViewObjectsOf(EquipmentSlot::ArmL).empty());
        // The hand still takes the holding sprite, since the slot does hold the torch even though
        // no copy of it could be made.
        EXPECT_EQ(leftHandSprite->sprite, config.NearHandSprites()[1]);
        EXPECT_TRUE(animator->IsTriggerSet("LEquipTrigger"));
        ExpectSlot(EquipmentSlot::ArmR, "Mace_1", true);
        ExpectSlot(EquipmentSlot::Body, "EmptyBody_1", false);
    }
}

TEST_F(PlayerViewTest, NoStagePointsAtStartUpIsOneErrorAndTheHeroStaysPut) {
    // Has to come before Start(), since the hero is placed during start-up. The position set next
    // is away from the origin, so staying put can be told from being moved to zero.
    holder->LocationLevelViews()[1]->LevelPoints.SpawnPoint = nullptr;
    heroObject->transform().SetPosition({4.0f, 0.0f, -3.0f});
    Start();
    EXPECT_EQ(Errors(), std::vector<std::string>{"The current stage has no spawn point: the hero stays where it stands"});
    EXPECT_EQ(heroObject->transform().position(), glm::vec3(4.0f, 0.0f, -3.0f));
    ExpectSlot(EquipmentSlot::ArmL, "Sword_1", true);  // the rest of the start-up goes on
}

TEST_F(PlayerViewTest, InitPlacesTheHeroAtTheSpawnPointAndAnswersForTheModel) {
    spawnPoint->transform().SetPosition({3.0f, 0.5f, -2.0f});
    // Switched on beforehand so that finding it off proves that start-up did it. The view turns
    // the hero itself and the agent must not turn it as well.
    agent->updateRotation = true;
    Start();
    EXPECT_EQ(heroObject->transform().position(), glm::vec3(3.0f, 0.5f, -2.0f));
    // The body position is the hero's place dropped to the ground: y goes from 0.5 to 0 while x
    // and z stay.
    EXPECT_EQ(view->BodyPosition(), glm::vec3(3.0f, 0.0f, -2.0f));
    EXPECT_FALSE(agent->updateRotation);
    // The casts pick the hero's matching base, so the comparison is between pointers of the same
    // interface type.
    EXPECT_EQ(view->Damagable(), static_cast<IDamagable*>(hero));
    EXPECT_EQ(view->Attacker(), static_cast<IAttacker*>(hero));
    // The start-up builds the visuals without an equip trigger.
    EXPECT_FALSE(animator->IsTriggerSet("REquipTrigger"));
    EXPECT_FALSE(animator->IsTriggerSet("LEquipTrigger"));
}

TEST_F(PlayerViewTest, LookToTargetTurnsTheFacingOnTheGroundPlane) {
    Start();
    struct Case {
        glm::vec3 target;
        float yaw;
    };
    // The hero stands away from the origin: the angle is measured from where it stands.
    heroObject->transform().SetPosition({2.0f, 0.0f, 3.0f});
    // Worked from the hero at (2, 0, 3): the target (7, 0, 8) is 5 away on both x and z, which
    // gives 45 degrees. Measured from the origin it would be about 41.
    const Case cases[] = {
        {{2, 0, 8}, 0.0f},     // straight ahead
        {{7, 0, 3}, 90.0f},    // -270, the same turn
        {{-3, 0, 3}, -90.0f},
        {{2, 0, -2}, 180.0f},
        {{7, 0, 8}, 45.0f},
    };
    for (const Case& c : cases) {
        view->LookToTarget(c.target);
        float yaw = Yaw(facing->transform());
        // A half turn can read back as -180 or 180 depending on rounding, so the negative form is
        // moved up by 360 before comparing.
        if (c.yaw == 180.0f && yaw < 0.0f) yaw += 360.0f;
        EXPECT_NEAR(yaw, c.yaw, 1e-3f) << c.target.x << " " << c.target.z;
    }
    view->ResetLookToTarget();
    // The turn is on a separate facing object, and the reset returns that one to no local
    // rotation.
    EXPECT_EQ(facing->transform().localRotation(), eng::IDENTITY_ROTATION);
}

TEST_F(PlayerViewTest, EquipTriggersFollowTheArmSlots) {
    Start();
    hero->SetEquipment(std::make_shared<EquipmentData>("BodyArmor_1", 0), EquipmentSlot::Body);
    EXPECT_FALSE(animator->IsTriggerSet("REquipTrigger"));
    EXPECT_FALSE(animator->IsTriggerSet("LEquipTrigger"));
    hero->SetEquipment(std::make_shared<EquipmentData>("Sword_2", 0), EquipmentSlot::ArmR);
    EXPECT_TRUE(animator->IsTriggerSet("REquipTrigger"));
    hero->RemoveEquipment(EquipmentSlot::ArmL);
    EXPECT_TRUE(animator->IsTriggerSet("LEquipTrigger"));
}

TEST_F(PlayerViewTest, EnableStopActsOnlyOnAnEnabledAgent) {
    Start();
    view->EnableStop(true);
    EXPECT_TRUE(agent->isStopped);
    view->EnableStop(false);
    EXPECT_FALSE(agent->isStopped);
    agent->SetEnabled(false);
    view->EnableStop(true);
    // The flag was false when the agent was disabled and stays false, so a call on a disabled
    // agent is dropped and not remembered for later.
    EXPECT_FALSE(agent->isStopped);
}

TEST_F(PlayerViewTest, UpdateMoveStateReturnsTheDistanceInThreeDimensions) {
    Start();
    // The height counts: 3 up and 4 along z give 5, where a ground distance would be 4. The same
    // call also hands the target to the agent, as the next line checks.
    EXPECT_FLOAT_EQ(view->UpdateMoveState({0.0f, 3.0f, 4.0f}), 5.0f);
    EXPECT_EQ(agent->destination(), glm::vec3(0.0f, 3.0f, 4.0f));
}

TEST_F(PlayerViewTest, ShowingTheHandsDuringTheirSlideOutStopsItAndSlidesThemInFromOutside) {
    Start();
    view->SetActiveHandsHolder(true, false);
    // The first argument says whether the hands are shown, the second whether they slide there.
    // The call before this one puts them in place at once, so the slide starts from a known
    // position.
    view->SetActiveHandsHolder(false, true);
    Frame(6);  // 0.1 s of the 0.2 s slide out
    EXPECT_GT(rightHand->transform().localPosition().x, PlayerView::HAND_SHOWN_X);
    view->SetActiveHandsHolder(true, true);
    // The slide in restarts from the hidden position instead of going on from where the hands
    // were, so they jump outward first and then cover the full way.
    ExpectHandsAt(PlayerView::HAND_HIDDEN_X);
    // Long enough for the old slide out to have reached its end as well. If it were still running,
    // it would deactivate the hands by now.
    Frame(20);
    EXPECT_TRUE(hands->activeSelf());  // the stopped slide out never hides them
    ExpectHandsAt(PlayerView::HAND_SHOWN_X);
}

TEST_F(PlayerViewTest, HandsSlideOutAndHideThenSlideBackIn) {
    Start();
    view->SetActiveHandsHolder(true, false);
    view->SetActiveHandsHolder(false, true);
    EXPECT_TRUE(hands->activeSelf());  // shown while they slide
    Frame(6);
    // Out-sine at half time: sin(pi / 4) of the way.
    EXPECT_NEAR(rightHand->transform().localPosition().x, 1.2f + std::sin(glm::pi<float>() / 4.0f), 1e-3f);
    EXPECT_NEAR(leftHand->transform().localPosition().x, -1.2f - std::sin(glm::pi<float>() / 4.0f), 1e-3f);
    // 6 + 7 = 13 frames, one more than the 12 that make up 0.2 s, so rounding in the frame times
    // cannot leave the tween just short of its end.
    Frame(7);
    EXPECT_FALSE(hands->activeSelf());
    ExpectHandsAt(PlayerView::HAND_HIDDEN_X);

    view->SetActiveHandsHolder(true, true);
    EXPECT_TRUE(hands->activeSelf());
    Frame(13);
    ExpectHandsAt(PlayerView::HAND_SHOWN_X);
    EXPECT_FALSE(E().tweens().IsTweening(&rightHand->transform()));
    EXPECT_TRUE(hands->activeSelf());
}

// Showing the hands at once while they slide out stops the slide: they stay where they are put
// and the slide's end never hides them.
TEST_F(PlayerViewTest, ShowingTheHandsWithoutAnimationStopsTheirSlide) {
    Start();
    view->SetActiveHandsHolder(true, false);
    view->SetActiveHandsHolder(false, true);
    Frame(6);
    view->SetActiveHandsHolder(true, false);
    // Each hand has its own tween, so both must be stopped. One left running would pull its hand
    // away from the shown position.
    EXPECT_FALSE(E().tweens().IsTweening(&leftHand->transform()));
    EXPECT_FALSE(E().tweens().IsTweening(&rightHand->transform()));
    Frame(20);
    EXPECT_TRUE(hands->activeSelf());
    ExpectHandsAt(PlayerView::HAND_SHOWN_X);
}

TEST_F(PlayerViewTest, BackLightFadesInAndOutAndAShowStopsARunningHide) {
    Start();
    auto* light = backLight->GetComponent<eng::SpriteRenderer>();
    view->SetActiveBackLight(true);
    EXPECT_TRUE(backLight->activeSelf());
    Frame(6);
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75. The fade out runs the same curve from 1
    // down, which gives 0.25 at its half.
    EXPECT_NEAR(light->color.a, 0.75f, 1e-3f);  // the default out-quad at half time
    Frame(7);
    EXPECT_FLOAT_EQ(light->color.a, 1.0f);

    view->SetActiveBackLight(false);
    Frame(6);
    EXPECT_NEAR(light->color.a, 0.25f, 1e-3f);
    EXPECT_TRUE(backLight->activeSelf());
    view->SetActiveBackLight(true);  // before the fade out ends
    // Just the new fade in is left. Two tweens on one renderer would fight over its alpha, and the
    // end of the old one would deactivate the light.
    EXPECT_EQ(E().tweens().CountByTag(light), 1);
    Frame(20);
    EXPECT_TRUE(backLight->activeSelf());  // the stopped fade out never hid it
    EXPECT_FLOAT_EQ(light->color.a, 1.0f);

    view->SetActiveBackLight(false);
    Frame(13);
    EXPECT_FALSE(backLight->activeSelf());
    EXPECT_FLOAT_EQ(light->color.a, 0.0f);
}

TEST_F(PlayerViewTest, TheCameraRollsAgainstTheHandsSway) {
    // A rig with a first-person camera whose lens the view rolls.
    auto* firstPerson = E().CreateObject("FirstPerson")->AddComponent<eng::VirtualCamera>();
    auto* offset = E().CreateObject("Offset")->AddComponent<eng::VirtualCamera>();
    // Set before Start() so that the hero's view starts with this rig and finds the camera whose
    // lens it rolls.
    cameraHolder = E().CreateObject("Rig")->AddComponent<CameraManagerObjectsHolder>(firstPerson, offset, nullptr);
    Start();
    struct Case {
        float sway;  // degrees about the hands' forward axis
        float roll;
    };
    // The roll is -0.7 times the sway, with the sway first brought into the range above -180 up to
    // 180. So 350 counts as -10 and gives 7, 190 counts as -170 and gives 119, and 180 stays
    // positive and gives -126.
    const Case cases[] = {{350.0f, 7.0f}, {10.0f, -7.0f}, {0.0f, 0.0f}, {180.0f, -126.0f}, {190.0f, 119.0f},
                          {-30.0f, 21.0f}};
    for (const Case& c : cases) {
        handsSway->transform().SetLocalEulerAngles({0.0f, 0.0f, c.sway});
        Frame();
        EXPECT_NEAR(firstPerson->lens.Dutch, c.roll, 1e-3f) << c.sway;
    }
    // The roll belongs to first person alone. The offset camera's lens is left untouched through
    // all the cases.
    EXPECT_EQ(offset->lens.Dutch, 0.0f);
}

// There is no Start() here on purpose: the view has no model, copies or subscriptions yet, and its
// teardown must cope with that without logging anything.
TEST_F(PlayerViewTest, TearingDownAViewThatNeverStartedDoesNothing) {
    E().Destroy(view);
    Frame();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(farRightHand->transform().children().empty());
    EXPECT_EQ(timer.OnTick.Count(), 0);
}

TEST_F(PlayerViewTest, DestroyingTheViewLeavesTheRelayAndDisposesTheModel) {
    EnemyView* enemy = AddEnemy({0, 0, 1.0f}, 100.0f);
    Start();
    Resume();
    // Gives the hero a target, so that a hit event still reaching the model would have something
    // to strike.
    hero->CurrentAttackedTarget(enemy);
    E().Destroy(view);
    int hits = 0;
    hero->OnHit.Add(&hits, [&](float) { ++hits; });
    // Fires the animation's hit event after the view is gone. The count stays 0 because the view's
    // teardown left the relay and disposed the model.
    listener->OnHitEvent();
    EXPECT_EQ(hits, 0);
    scope.End();  // the second Dispose changes nothing
    EXPECT_EQ(timer.OnTick.Count(), 0);  // the scene's services and screens left; the hero had already
}

}  // namespace
