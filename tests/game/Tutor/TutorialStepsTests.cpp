#include "BattleField/PauseType.h"
#include "Tutor/TutorHand.h"
#include "Tutor/TutorUi.h"
#include "UI/Custom/PlayerEquipmentSlotView.h"
#include "UI/Custom/PlayerInventorySlotView.h"
#include "engine/animation/Animator.h"
#include "engine/core/FloatJson.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/Canvas.h"
#include "support/LootScene.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lifts = std::map<std::string, int>;

// The first stage holds the tutorial barrel and, out of the hero's sight, the tutorial enemy; the
// hero wears Mace_1 in the right arm and nothing in the left. Input goes through the pointer, so
// that the overlays' masks and the lifted elements decide what a press reaches.
class TutorialTest : public LootSceneTest {
protected:
    TutorialTest() {
        save.PlayerEquipments.Erase(EquipmentSlot::ArmL);
        barrelIndex = Place(BARREL_TUTOR_TEMPLATE_PATH, 1, {-1.0f, 0.0f, 9.0f});
        enemyIndex = PlaceEnemy(1, {2.0f, 0.0f, 30.0f}, true);
    }

    EquipmentHudView* View() const { return engine->FindObjectsOfType<EquipmentHudView>().front(); }
    eng::Transform* Chest() const { return &View()->OpenCloseButton()->transform(); }
    eng::Transform* CellAt(int index) const { return View()->GetInventorySlotTransform(index); }
    eng::Transform* LeftArm() const { return View()->LeftArmTransform(); }
    eng::Transform* RightArm() const { return &View()->EquipmentSlotView(EquipmentSlot::ArmR)->transform(); }

    // The overlay's name, "" when none is shown.
    std::string Overlay() const {
        TutorUi* tutor = ui->CurrentTutorUi();
        return tutor ? tutor->gameObject()->name : "";
    }
    eng::Transform& Hand() const { return ui->CurrentTutorUi()->TutorHand()->transform(); }
    std::string HandPose() const {
        return ui->CurrentTutorUi()->TutorHand()->gameObject()->GetComponentInChildren<eng::Animator>()->CurrentStateName();
    }
    // The inventory's elements that carry a canvas of their own, with its sorting order.
    Lifts Lifted() const {
        std::vector<std::pair<std::string, eng::Transform*>> elements = {
            {"chest", Chest()}, {"ArmR", RightArm()}, {"ArmL", LeftArm()}, {"drag", View()->DraggedSlotTransform()}};
        for (int i = 0; i < SaveGameModel::InventoryCapacity; ++i) elements.emplace_back("cell" + std::to_string(i), CellAt(i));
        Lifts lifts;
        for (const auto& [name, t] : elements)
            if (auto* canvas = t->gameObject()->GetComponent<eng::Canvas>()) lifts[name] = canvas->sortingOrder;
        return lifts;
    }

    static glm::vec2 Middle(const eng::Transform* t) {
        const eng::Rect r = t->gameObject()->GetComponent<eng::RectTransform>()->WorldRect();
        return r.min() + r.size() * 0.5f;
    }
    // What the inventory finds under an element's middle: the widget, or none behind the mask.
    DraggableUiEquipmentBase* WidgetAt(const eng::Transform* t) const {
        DraggableUiEquipmentBase* widget = nullptr;
        input->TryGetComponentOnUi(Middle(t), widget);
        return widget;
    }
    static DraggableUiEquipmentBase* WidgetOf(const eng::Transform* t) {
        return t->gameObject()->GetComponent<DraggableUiEquipmentBase>();
    }

    void PressAt(glm::vec2 at) {
        eng::Input().PointerDown(at.x, at.y);
        Frame();
        eng::Input().PointerUp(at.x, at.y);
        Frame();
    }
    void PressAt(const eng::Transform* t) { PressAt(Middle(t)); }
    void DragBetween(const eng::Transform* from, const eng::Transform* to) {
        const glm::vec2 a = Middle(from), b = Middle(to);
        eng::Input().PointerDown(a.x, a.y);
        Frame();
        eng::Input().PointerMove((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        Frame();
        eng::Input().PointerMove(b.x, b.y);
        Frame();
        eng::Input().PointerUp(b.x, b.y);
        Frame();
    }
    void WaitForOverlay(const std::string& name) { RunUntil([&] { return Overlay() == name; }, 2.0f); }

    std::string Item(const std::shared_ptr<EquipmentData>& item) const {
        return item ? item->Id() + "/" + std::to_string(item->CurrentMergeProgress()) : "-";
    }
    std::string Cell(int index) const { return Item(hero->InventoryEquipments()[index]); }
    std::string Worn(EquipmentSlot slot) const {
        auto* item = hero->PlayerEquipments().Find(slot);
        return item ? Item(*item) : "-";
    }
    std::vector<std::string> StepLines() const {
        std::vector<std::string> lines;
        for (const std::string& text : log.Texts(eng::LogLevel::Info))
            if (text.rfind("Tutorial step", 0) == 0) lines.push_back(text);
        return lines;
    }

    int barrelIndex = -1;
    int enemyIndex = -1;
};

// The whole table from a stored -1 to the final save, each step entered, shown, lifted and left
// as the player would go through it.
TEST_F(TutorialTest, ARecordAtMinusOneWalksEveryStepToTheFinalSave) {
    save.TutorialStepIndex = -1;
    // Where the barrel is seen when the scene starts, before the camera follows the hero.
    glm::vec2 above(0.0f);
    E().sceneLoaded.Add(this, [&](eng::Scene*, eng::LoadSceneMode) {
        above = OnScreen(placedObjects[barrelIndex]->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
    });
    Boot();
    auto* barrel = Placed<BarrelTutorDropLoot>(barrelIndex);

    // 0: the barrel, under the tutorial's pause, with the inventory left closed.
    EXPECT_EQ(save.TutorialStepIndex, 0);
    EXPECT_EQ(Overlay(), "Tutor_00");
    EXPECT_EQ(HandPose(), "Pointed");
    EXPECT_NEAR(Hand().position().x, above.x, 0.5f);
    EXPECT_NEAR(Hand().position().y, above.y, 0.5f);
    EXPECT_TRUE(battle->IsPausedByType(PauseType::Tutor));
    EXPECT_TRUE(inventoryHud->IsClosed());
    PressAt(Chest());  // under the mask
    EXPECT_TRUE(inventoryHud->IsClosed());
    PressAt(OnScreen(barrel->transform().position() + glm::vec3(0.0f, 0.7f, 0.0f)));
    EXPECT_TRUE(barrel->IsOpened());

    // 1: no overlay (the screen was shown before the step began); the barrel's axe arrives.
    EXPECT_EQ(save.TutorialStepIndex, 1);
    EXPECT_EQ(Overlay(), "");
    EXPECT_TRUE(battle->IsPausedByType(PauseType::Tutor));
    Run(2.5f);
    EXPECT_EQ(Cell(0), "Axe_1/0");
    PressAt(Chest());
    EXPECT_FALSE(inventoryHud->IsClosed());

    // 2: once the screen is open, the hand drags cell 0 onto the empty left arm; only those two
    // and the drag widget are above the mask.
    EXPECT_EQ(save.TutorialStepIndex, 2);
    EXPECT_TRUE(log.Contains("No Tutor UI to close."));
    EXPECT_EQ(Overlay(), "");
    WaitForOverlay("Tutor_02");
    EXPECT_EQ(Lifted(), (Lifts{{"cell0", 2}, {"ArmL", 2}, {"drag", 3}}));
    EXPECT_EQ(Hand().position(), CellAt(0)->position());
    EXPECT_EQ(HandPose(), "UpStop");
    EXPECT_EQ(WidgetAt(CellAt(0)), WidgetOf(CellAt(0)));
    EXPECT_EQ(WidgetAt(LeftArm()), WidgetOf(LeftArm()));
    EXPECT_EQ(WidgetAt(CellAt(1)), nullptr);
    EXPECT_EQ(WidgetAt(RightArm()), nullptr);
    PressAt(Chest());
    EXPECT_FALSE(inventoryHud->IsClosed());
    DragBetween(CellAt(0), LeftArm());

    // 3: equipped; the hand points at the lifted chest button.
    EXPECT_EQ(Worn(EquipmentSlot::ArmL), "Axe_1/0");
    EXPECT_EQ(save.TutorialStepIndex, 3);
    EXPECT_EQ(Overlay(), "Tutor_03");
    Frame();
    EXPECT_EQ(Lifted(), (Lifts{{"chest", 2}}));
    EXPECT_EQ(HandPose(), "Pointed");
    EXPECT_EQ(Hand().position(), Chest()->position());
    EXPECT_EQ(WidgetAt(LeftArm()), nullptr);
    PressAt(Chest());

    // 4: closed, the pause lifted and the stage begun; the chest button rests until the tutorial
    // enemy's first axe arrives.
    EXPECT_TRUE(inventoryHud->IsClosed());
    EXPECT_EQ(save.TutorialStepIndex, 4);
    EXPECT_EQ(Overlay(), "");
    EXPECT_FALSE(battle->IsPausedByType(PauseType::Tutor));
    EXPECT_FALSE(battle->IsPausedByType(PauseType::LevelEndReached));
    EXPECT_FALSE(battle->IsPaused());
    Run(0.5f);
    EXPECT_THAT(Lifted(), IsEmpty());
    EXPECT_FALSE(View()->OpenCloseButton()->interactable);
    Enemy<TutorEnemyView>(enemyIndex)->TakeDamage(1000.0f, true);
    WaitForOverlay("Tutor_04");
    EXPECT_TRUE(battle->IsPausedByType(PauseType::Tutor));
    EXPECT_TRUE(View()->OpenCloseButton()->interactable);
    EXPECT_EQ(Lifted(), (Lifts{{"chest", 2}}));
    EXPECT_EQ(Hand().position(), Chest()->position());
    Run(0.5f);
    EXPECT_EQ(Cell(0), "Axe_1/0");
    EXPECT_EQ(Cell(1), "Axe_1/0");
    PressAt(Chest());

    // 5: open; the hand drags cell 1 onto cell 0.
    EXPECT_EQ(save.TutorialStepIndex, 5);
    EXPECT_EQ(Overlay(), "");
    WaitForOverlay("Tutor_05");
    EXPECT_EQ(Lifted(), (Lifts{{"cell0", 2}, {"cell1", 2}, {"drag", 3}}));
    EXPECT_EQ(Hand().position(), CellAt(1)->position());
    EXPECT_EQ(WidgetAt(LeftArm()), nullptr);
    DragBetween(CellAt(1), CellAt(0));

    // 6: merged; the hand drags cell 0 onto the left arm, which joins the lifted ones. Nothing
    // has been stored yet.
    EXPECT_EQ(Cell(0), "Axe_1/1");
    EXPECT_EQ(Cell(1), "-");
    EXPECT_EQ(save.TutorialStepIndex, 6);
    EXPECT_EQ(Overlay(), "Tutor_06");
    EXPECT_EQ(Lifted(), (Lifts{{"cell0", 2}, {"cell1", 2}, {"drag", 3}, {"ArmL", 2}}));
    EXPECT_EQ(Hand().position(), CellAt(0)->position());
    EXPECT_FALSE(prefs.Store().HasKey(SaveManager::SAVE_KEY));
    DragBetween(CellAt(0), LeftArm());

    // -2: the last merge makes the next level, ends the tutorial and stores the record, while the
    // open inventory still holds the battle.
    EXPECT_EQ(Worn(EquipmentSlot::ArmL), "Axe_2/0");
    EXPECT_EQ(save.TutorialStepIndex, -2);
    EXPECT_EQ(Overlay(), "");
    Frame();
    EXPECT_THAT(Lifted(), IsEmpty());
    EXPECT_FALSE(battle->IsPausedByType(PauseType::Tutor));
    EXPECT_TRUE(battle->IsPausedByType(PauseType::InventoryOpen));
    EXPECT_TRUE(battle->IsPaused());
    ASSERT_TRUE(prefs.Store().HasString(SaveManager::SAVE_KEY));
    const auto stored = eng::FloatJson::parse(prefs.Store().GetString(SaveManager::SAVE_KEY));
    EXPECT_EQ(stored.at("TutorialStepIndex").get<int>(), -2);
    EXPECT_EQ(stored.at("PlayerEquipments").at("ArmL").at("Id").get<std::string>(), "Axe_2");

    EXPECT_THAT(StepLines(), ElementsAre("Tutorial step 0", "Tutorial step 1", "Tutorial step 2", "Tutorial step 3",
                                         "Tutorial step 4", "Tutorial step 5", "Tutorial step 6", "Tutorial step -2"));
    EXPECT_THAT(Errors(), IsEmpty());
}

// A record stored in the middle of the tutorial resumes at its step without the tutorial's pause,
// with the inventory opened; the overlays of a recurring moment come back (1 when the screen is
// shown, 2 and 5 when it has opened), those shown only on entering their step (3, 6) do not, and
// neither does the barrel's, which only a pending tutorial shows.
struct Restart {
    int step;
    const char* overlay;
};

class TutorialRestartTest : public TutorialTest, public ::testing::WithParamInterface<Restart> {};

TEST_P(TutorialRestartTest, ARestartAtAStoredStepBringsBackOnlyTheRecurringOverlays) {
    save.TutorialStepIndex = GetParam().step;
    Boot();
    EXPECT_EQ(save.TutorialStepIndex, GetParam().step);
    EXPECT_EQ(Overlay(), GetParam().overlay);
    EXPECT_FALSE(battle->IsPausedByType(PauseType::Tutor));
    EXPECT_FALSE(inventoryHud->IsClosed());
    EXPECT_THAT(Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialRestartTest,
                         ::testing::Values(Restart{0, ""}, Restart{1, "Tutor_01"}, Restart{2, "Tutor_02"},
                                           Restart{3, ""}, Restart{4, ""}, Restart{5, "Tutor_05"}, Restart{6, ""},
                                           Restart{-2, ""}));

// Overlay 1 lifts nothing: the chest button is reached through its mask, pressed once to close
// the screen the battle opened, and once more to open it, which moves the tutorial on.
TEST_F(TutorialTest, AtStepOneTheChestButtonIsReachedThroughTheOverlay) {
    save.TutorialStepIndex = 1;
    Boot();
    ASSERT_EQ(Overlay(), "Tutor_01");
    EXPECT_EQ(HandPose(), "Pointed");
    EXPECT_EQ(Hand().position(), Chest()->position());
    EXPECT_THAT(Lifted(), IsEmpty());
    const auto hits = eng::EventSystem::Current().RaycastAll(Middle(Chest()));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, Chest()->gameObject());
    EXPECT_EQ(WidgetAt(RightArm()), nullptr);
    PressAt(Chest());
    EXPECT_TRUE(inventoryHud->IsClosed());
    EXPECT_EQ(save.TutorialStepIndex, 1);
    Run(0.5f);
    PressAt(Chest());
    EXPECT_FALSE(inventoryHud->IsClosed());
    EXPECT_EQ(save.TutorialStepIndex, 2);
    EXPECT_EQ(Overlay(), "");
}

}  // namespace
