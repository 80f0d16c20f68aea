#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/BattleManager.h"
#include "BattleField/PauseType.h"
#include "SaveModels/SaveGameModel.h"
#include "System/CameraManagerObjectsHolder.h"
#include "UI/Custom/PlayerEquipmentSlotView.h"
#include "UI/Custom/PlayerInventorySlotView.h"
#include "content/AutoPlayer.h"
#include "content/Player.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputDevice.h"
#include "engine/physics/Layers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

// The hero's item copies and first-person rig on the real content, booted from "InitBoot".
namespace {

class HeroViewRun : public ::testing::Test {
protected:
    HeroViewRun() {
        PlayerOptions options;
        options.frames = 60 * 60;
        options.notice = [this](const std::string& n) { notices.push_back(n); };
        player = std::make_unique<HeadlessPlayer>(options);
    }

    // Steps until the n-th scene load has been seen, then lets its components start and the
    // start-up screens settle.
    void WaitForScene(std::size_t n) {
        while (notices.size() < n) ASSERT_TRUE(player->Step());
        Frames(60);
        hero = player->engine().SceneContainer()->Resolve<PlayerController>();
        view = hero->PlayerView();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(player->Step());
    }

    // What the hero shows in a slot: the name of each copy with its holder, "-" for none.
    std::vector<std::string> Shown(EquipmentSlot slot) const {
        std::vector<std::string> out;
        for (const auto& copy : view->EquipmentViewObjectsOf(slot)) {
            eng::SceneObject* o = copy.Get();
            out.push_back(o ? o->transform().parent()->gameObject()->name + "/" + o->name : "-");
        }
        return out;
    }
    void ExpectShown(const std::string& right, const std::string& left, const std::string& body) const {
        const std::string far = "EquipmentFar_";
        EXPECT_EQ(Shown(EquipmentSlot::ArmR), (std::vector<std::string>{"RightHandEquip/" + far + right,
                                                                          "RightWeapon/" + far + right}));
        EXPECT_EQ(Shown(EquipmentSlot::ArmL),
                  (std::vector<std::string>{"LeftHandEquip/" + far + left, "LeftWeapon/" + far + left}));
        EXPECT_EQ(Shown(EquipmentSlot::Body), std::vector<std::string>{"HeadEquip/" + far + body});
        // Only the far copies (and their direct children) are on the hero's layer.
        const int layer = eng::Layers::NameToLayer(PlayerView::PLAYER_CHARACTER_LAYER);
        for (EquipmentSlot slot : {EquipmentSlot::ArmR, EquipmentSlot::ArmL, EquipmentSlot::Body}) {
            const auto& copies = view->EquipmentViewObjectsOf(slot);
            if (copies.empty() || !copies[0]) continue;
            EXPECT_EQ(copies[0]->layer, layer);
            EXPECT_EQ(copies[0]->transform().GetChild(0)->gameObject()->layer, layer);
            if (copies.size() > 1 && copies[1]) {
                EXPECT_EQ(copies[1]->layer, eng::Layers::DEFAULT);
            }
        }
    }

    // A point of the widget that the finger would touch first: its centre, or else the first
    // uncovered point of a grid over it (the chest button stands over part of the right-arm slot).
    static bool VisiblePoint(eng::SceneObject* widget, glm::vec2& at) {
        if (autoplay::VisibleCenter(widget, at)) return true;
        auto* rect = widget->GetComponent<eng::RectTransform>();
        if (!rect || !widget->activeInHierarchy()) return false;
        const eng::Rect r = rect->WorldRect();
        for (float fy = 0.1f; fy < 1.0f; fy += 0.2f)
            for (float fx = 0.1f; fx < 1.0f; fx += 0.2f) {
                at = r.min() + r.size() * glm::vec2(fx, fy);
                auto hits = eng::EventSystem::Current().RaycastAll(at);
                if (!hits.empty() && hits.front().gameObject->transform().IsChildOf(&widget->transform())) return true;
            }
        return false;
    }

    // Drags as a finger would, from one widget to another, one step per frame.
    void Drag(eng::SceneObject* from, eng::SceneObject* to) {
        glm::vec2 a, b;
        ASSERT_TRUE(VisiblePoint(from, a)) << from->name;
        ASSERT_TRUE(VisiblePoint(to, b)) << to->name;
        eng::Input().PointerDown(a.x, a.y);
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            glm::vec2 p = a + (b - a) * (static_cast<float>(i) / 8.0f);
            eng::Input().PointerMove(p.x, p.y);
            Frames(1);
        }
        eng::Input().PointerUp(b.x, b.y);
        Frames(40);
    }
    eng::SceneObject* Cell(int index) {
        for (auto* cell : player->engine().FindObjectsOfType<PlayerInventorySlotView>())
            if (cell->SlotIndex() == index) return cell->gameObject();
        return nullptr;
    }
    eng::SceneObject* Slot(EquipmentSlot slot) {
        for (auto* s : player->engine().FindObjectsOfType<PlayerEquipmentSlotView>())
            if (s->EquipmentSlot() == slot) return s->gameObject();
        return nullptr;
    }

    eng::LogCapture log;
    std::vector<std::string> notices;
    std::unique_ptr<HeadlessPlayer> player;
    PlayerController* hero = nullptr;
    PlayerView* view = nullptr;
};

// The inventory is open at start-up; the player equips an axe, merges a sword into the next
// level, and the run's end puts the starting pair back, also in the reloaded scene.
TEST_F(HeroViewRun, CopiesFollowAnEquipAMergeAndTheRunsReset) {
    WaitForScene(2);
    ExpectShown("Mace_1", "Sword_1", "EmptyBody_1");
    EXPECT_TRUE(view->IsFarBodyActive());  // the offset view shows the far body

    hero->SetInventoryEquipment(std::make_shared<EquipmentData>("Axe_1", 0), 0);
    Frames(10);
    Drag(Cell(0), Slot(EquipmentSlot::ArmR));
    ExpectShown("Axe_1", "Sword_1", "EmptyBody_1");

    hero->SetInventoryEquipment(std::make_shared<EquipmentData>("Sword_1", 2), 1);
    Frames(10);
    Drag(Cell(1), Slot(EquipmentSlot::ArmL));
    ASSERT_EQ(hero->PlayerEquipments().Find(EquipmentSlot::ArmL)->get()->Id(), "Sword_2");
    ExpectShown("Axe_1", "Sword_2", "EmptyBody_1");

    hero->SetEquipment(std::make_shared<EquipmentData>("BodyArmor_1", 0), EquipmentSlot::Body);
    ExpectShown("Axe_1", "Sword_2", "BodyArmor_1");

    // The walk reaches the stage's end: the run is over.
    hero->LevelEndReachedHandler();
    ExpectShown("Mace_1", "Sword_1", "EmptyBody_1");
    WaitForScene(3);
    EXPECT_EQ(notices[2], "scene loaded \"GameScene_1\"");
    ExpectShown("Mace_1", "Sword_1", "EmptyBody_1");
    for (const std::string& e : log.Texts(eng::LogLevel::Error)) EXPECT_EQ(e, "Invalid switch to move animation");
}

// Once the stage plays in first person, the camera rides on the hero's bobbing head point and
// leans against the hands' sway; the offset view keeps its place behind the hero's ground point.
TEST_F(HeroViewRun, FirstPersonCameraWalksBobsAndRollsWithTheHero) {
    WaitForScene(2);
    auto* c = player->engine().SceneContainer();
    auto* battle = c->Resolve<BattleManager>();
    battle->SetPause(PauseType::InventoryOpen, false);
    battle->EnableEnemyByLocationIndex(c->Resolve<SaveGameModel>()->StageIndex);
    hero->PlayerOnLevelPoint(false);
    battle->SetPause(PauseType::LevelEndReached, false);

    auto* rig = player->engine().FindObjectOfType<CameraManagerObjectsHolder>();
    eng::VirtualCamera* firstPerson = rig->MainCamera();
    eng::VirtualCamera* offset = rig->OffsetCamera();
    eng::Transform* sway = view->transform().Find("NearCameraFollow")->Find("HeadPoint")->Find("HandsSway");
    auto roll = [](const eng::Transform* t) {
        float z = t->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    float lowest = 10.0f, highest = -10.0f, mostRoll = 0.0f;
    const glm::vec3 offsetFromGround = offset->State().position - view->BodyPosition();
    float swayBefore = roll(sway);
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const glm::vec3 eye = firstPerson->transform().position();
        const glm::vec3 body = view->transform().position();
        ASSERT_LT(glm::length(glm::vec2(eye.x - body.x, eye.z - body.z)), 0.5f) << "frame " << i;
        lowest = std::min(lowest, eye.y - body.y);
        highest = std::max(highest, eye.y - body.y);
        // The view reads the sway before the hands move on in the same frame.
        EXPECT_NEAR(firstPerson->lens.Dutch, -0.7f * swayBefore, 1e-3f) << "frame " << i;
        swayBefore = roll(sway);
        mostRoll = std::max(mostRoll, std::abs(firstPerson->lens.Dutch));
        // The offset view keeps its place behind the hero's ground point (one frame behind at most).
        EXPECT_LT(glm::length(offset->State().position - view->BodyPosition() - offsetFromGround), 0.1f);
    }
    EXPECT_GT(glm::distance(view->transform().position(), glm::vec3(0.0f)), 3.0f);  // the hero walked
    EXPECT_GT(highest - lowest, 0.01f);  // and the head bobbed
    EXPECT_GT(mostRoll, 0.5f);           // the camera leaned against the hands' sway
}

}  // namespace
