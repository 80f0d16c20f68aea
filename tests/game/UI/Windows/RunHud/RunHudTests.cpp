#include "UI/Windows/RunHud/RunHudMediator.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/Huds/EquipmentHud/EquipmentHudFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// The inventory's scene with the shipped run HUD; the hero's maximum health is 100 plus the
// bought bonus.
class RunHudTest : public EquipmentHudTest {
protected:
    RunHudView* RunHud() const {
        return dynamic_cast<RunHudView*>(uiHolder->TryGetUiElement(typeid(RunHudView)));
    }
    // The chest button, then the slide's end (the button waits for it).
    void Chest() {
        ClickChest();
        Frame(3);
    }
    std::string Text() const { return PartOf<eng::Text>(RunHud()->gameObject(), "RunHealthText")->text; }
    float Bar() const { return PartOf<eng::Slider>(RunHud()->gameObject(), "RunHealthBar")->value(); }
};

struct HealthCase {
    float bonus;    // the bought health: maximum = 100 + bonus
    float current;  // the hero's current health
    std::string text;
    float bar;
};

TEST_F(RunHudTest, ShowsTheHerosHealthRoundedToEvenAndWithinOneToTenThousand) {
    ui->ShowAdditional<RunHudMediator>(UiElementType::Hud);
    ASSERT_NE(RunHud(), nullptr);
    EXPECT_EQ(Text(), "100 / 100");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);

    const std::vector<HealthCase> cases = {
        {0.0f, 0.0f, "1 / 100", 0.01f},            // a hero at zero shows 1
        {0.0f, 37.0f, "37 / 100", 0.37f},
        {0.5f, 2.5f, "2 / 100", 0.02f},            // halves go to the even neighbour
        {1.5f, 3.5f, "4 / 102", 4.0f / 102.0f},
        {20000.0f, 15000.0f, "10000 / 10000", 1.0f},
        {-100.0f, -5.0f, "1 / 1", 1.0f},           // a maximum of 0 shows 1
        {-150.0f, 0.0f, "1 / 1", 1.0f},
    };
    for (const HealthCase& c : cases) {
        save.PlayerHealth(c.bonus);
        hero->CurrentHealth(c.current);  // raises OnHealthChanged
        EXPECT_EQ(Text(), c.text) << c.bonus << " " << c.current;
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.bonus << " " << c.current;
    }
}

// Each closing of the inventory adds one run HUD; every one follows the health, the view shows
// the newest one's model, and opening the inventory from code closes them all.
TEST_F(RunHudTest, ClosingsPileUpRunHudsThatOneOpeningClosesTogether) {
    Chest();  // open
    Chest();  // close: the first run HUD
    auto* first = ui->GetHud<RunHudMediator>();
    ASSERT_NE(first, nullptr);
    Chest();  // opening by the button leaves it open
    EXPECT_EQ(ui->GetHud<RunHudMediator>(), first);
    Chest();  // close: a second one
    const int openedWithTwo = ui->OpenedCount();

    hero->CurrentHealth(40.0f);
    // The older one refilled its own model too, which nobody observes any more.
    EXPECT_EQ(first->Model()->CurrentHealth, 40);
    EXPECT_THAT(first->Model()->Observers(), ::testing::IsEmpty());
    EXPECT_EQ(Text(), "40 / 100");

    hud->OpenInventory();
    EXPECT_FALSE(ui->IsOpened<RunHudMediator>());
    EXPECT_EQ(ui->OpenedCount(), openedWithTwo - 2);
    EXPECT_FALSE(RunHud()->gameObject()->activeSelf());
    hero->CurrentHealth(30.0f);
    EXPECT_EQ(Text(), "40 / 100");  // nobody follows the health any more
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

}  // namespace
