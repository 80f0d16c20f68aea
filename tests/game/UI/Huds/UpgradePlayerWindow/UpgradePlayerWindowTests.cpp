#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowMediator.h"

#include "engine/ui/Text.h"
#include "game/UI/Huds/EquipmentHud/EquipmentHudFixture.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(UpgradeCost, GrowsWithTheLevelAndStaysWithinTheIntRange) {
    struct Case {
        int level;
        int cost;
    };
    constexpr int MAX = std::numeric_limits<int>::max();
    const std::vector<Case> cases = {
        {1, 10}, {2, 30}, {3, 50}, {4, 80}, {5, 110}, {6, 150}, {7, 190},
        // Below the first level: priced as the first.
        {0, 10}, {-1, 10}, {std::numeric_limits<int>::min(), 10},
        // 100000^1.5 is 31622776.6; a million's is 10^9, ten times which passes the int range.
        {100000, 316227760}, {1000000, MAX}, {MAX, MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(UpgradePlayerWindowMediator::GetUpgradeCost(c.level), c.cost) << c.level;
}

// The inventory's scene (the hero at the stage point under the level-end pause, the inventory
// closed) with the shipped upgrade window. Frames are 0.05 s here.
class UpgradeWindowTest : public EquipmentHudTest {
protected:
    UpgradeWindowTest() {
        E().time().frameStep = 0.05f;
        save.OnCoinsAmountChanged.Add(&events, [this] { events.push_back("coins " + std::to_string(save.Coins())); });
        save.OnPlayerHealthChanged.Add(&events, [this] { events.push_back("health " + Number(save.PlayerHealth())); });
        save.OnPlayerDamageChanged.Add(&events, [this] { events.push_back("damage " + Number(save.PlayerDamage())); });
    }

    void Open() {
        window = ui->ShowAdditional<UpgradePlayerWindowMediator>(UiElementType::Window);
        ASSERT_NE(window, nullptr);
        view = dynamic_cast<UpgradePlayerWindowView*>(uiHolder->TryGetUiElement(typeid(UpgradePlayerWindowView)));
        ASSERT_NE(view, nullptr);
        healthButton = Part<eng::Button>("HealthButton");
        damageButton = Part<eng::Button>("DamageButton");
        playButton = Part<eng::Button>("PlayButton");
        ASSERT_TRUE(healthButton && damageButton && playButton);
    }
    template <class T>
    T* Part(const std::string& name) const {
        return PartOf<T>(view->gameObject(), name);
    }
    // Amount, price, amount, price, stage: the window's labels as a player reads them.
    std::vector<std::string> Labels() const {
        std::vector<std::string> texts;
        for (const char* button : {"HealthButton", "DamageButton"})
            for (const char* label : {"Amount", "Cost"})
                texts.push_back(PartOf<eng::Text>(Part<eng::Button>(button)->gameObject(), label)->text);
        texts.push_back(Part<eng::Text>("StageText")->text);
        return texts;
    }
    static bool Pulsing(eng::Button* button) { return eng::Tweens().IsTweening(button); }
    static float Scale(eng::Button* button) { return button->transform().localScale().x; }
    static void Click(eng::Button* button) { button->OnPointerClick(eng::PointerEventData{}); }
    static std::string Number(float value) { return std::to_string(static_cast<int>(value)); }

    UpgradePlayerWindowMediator* window = nullptr;
    UpgradePlayerWindowView* view = nullptr;
    eng::Button* healthButton = nullptr;
    eng::Button* damageButton = nullptr;
    eng::Button* playButton = nullptr;
};

TEST_F(UpgradeWindowTest, ShowsTheRecordAndTurnsTheCameraToTheOffsetViewWhileOpen) {
    save.Coins(10);
    save.LocationIndex = 3;
    save.StageIndex = 2;
    ASSERT_FALSE(camera->IsOffsetCameraActive());
    Open();
    EXPECT_THAT(Labels(), ElementsAre("0", "10", "0", "10", "LVL 3 STAGE 2"));
    EXPECT_TRUE(camera->IsOffsetCameraActive());
    EXPECT_TRUE(healthButton->interactable && damageButton->interactable);
    EXPECT_TRUE(Pulsing(healthButton) && Pulsing(damageButton));

    ui->HideAdditional<UpgradePlayerWindowMediator>();
    EXPECT_FALSE(camera->IsOffsetCameraActive());
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(UpgradeWindowTest, BuyingWithExactlyThePriceWritesTheRecordAndStopsThePulses) {
    save.Coins(10);
    Open();
    const float maxHealth = hero->MaxHealth();
    events.clear();

    Click(healthButton);
    EXPECT_THAT(events, ElementsAre("coins 0", "health 1"));
    EXPECT_EQ(save.Coins(), 0);
    EXPECT_EQ(save.PlayerHealth(), 1.0f);
    EXPECT_EQ(save.HealthUpgradeLevel, 2);
    EXPECT_EQ(save.DamageUpgradeLevel, 1);
    EXPECT_EQ(hero->MaxHealth(), maxHealth + 1.0f);
    EXPECT_THAT(Labels(), ElementsAre("1", "30", "0", "10", "LVL 1 STAGE 1"));
    EXPECT_FALSE(healthButton->interactable || damageButton->interactable);
    EXPECT_FALSE(Pulsing(healthButton) || Pulsing(damageButton));

    // Too few coins: nothing at all (the framework's own press lock is bypassed here).
    events.clear();
    window->OnInputReceived(UpgradePlayerWindowInputEnum::DamageButton, {});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(save.DamageUpgradeLevel, 1);
}

TEST_F(UpgradeWindowTest, EachPurchasePaysTheCurrentPriceOfItsOwnUpgrade) {
    save.Coins(100);
    save.DamageUpgradeLevel = 3;  // a stored record's level: 50 coins
    Open();
    const float meleeDamage = hero->MeleeDamage();
    events.clear();

    Click(healthButton);  // 10
    Click(healthButton);  // 30
    Click(damageButton);  // 50
    Click(healthButton);  // 50 would be due, 10 left: refused
    EXPECT_THAT(events, ElementsAre("coins 90", "health 1", "coins 60", "health 2", "coins 10", "damage 1"));
    EXPECT_EQ(save.HealthUpgradeLevel, 3);
    EXPECT_EQ(save.DamageUpgradeLevel, 4);
    EXPECT_EQ(hero->MeleeDamage(), meleeDamage + 1.0f);
    EXPECT_THAT(Labels(), ElementsAre("2", "50", "1", "80", "LVL 1 STAGE 1"));

    // Coins from elsewhere re-render the open window.
    save.Coins(60);
    EXPECT_TRUE(healthButton->interactable);
    EXPECT_TRUE(Pulsing(healthButton));
    EXPECT_FALSE(damageButton->interactable);
    // Closed, it follows the coins no longer.
    ui->HideAdditional<UpgradePlayerWindowMediator>();
    save.Coins(0);
    EXPECT_TRUE(healthButton->interactable);
}

// A stored record at the last int level: the price is the largest int, and the level stays put.
TEST_F(UpgradeWindowTest, APurchaseAtTheLastIntLevelKeepsTheLevel) {
    constexpr int MAX = std::numeric_limits<int>::max();
    save.Coins(MAX);
    save.HealthUpgradeLevel = MAX;
    Open();
    Click(healthButton);
    EXPECT_EQ(save.Coins(), 0);
    EXPECT_EQ(save.PlayerHealth(), 1.0f);
    EXPECT_EQ(save.HealthUpgradeLevel, MAX);
}

// Up to 1.1 in 0.3 s (out-quad), back to 1 in 0.7 s (in-sine), 0.1 s at rest, and again.
TEST_F(UpgradeWindowTest, AnAffordableButtonPulsesInAnEndlessLoop) {
    save.Coins(10);
    save.DamageUpgradeLevel = 2;
    Open();
    struct Sample {
        int frame;  // frames of 0.05 s since the opening
        float scale;
    };
    const std::vector<Sample> samples = {
        {3, 1.075f},   // half way up: out-quad has done three quarters
        {6, 1.1f},     // top
        {13, 1.0707f}, // half way down: in-sine has done 0.29
        {20, 1.0f},    // down
        {21, 1.0f},    // resting
        {25, 1.075f},  // the next loop, half way up
        {28, 1.1f},
    };
    int frame = 0;
    for (const Sample& s : samples) {
        Frame(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(Scale(healthButton), s.scale, 2e-3f) << "frame " << s.frame;
        EXPECT_EQ(Scale(damageButton), 1.0f);  // 30 coins due
    }
    EXPECT_FALSE(Pulsing(damageButton));

    // A purchase mid-pulse stops it and puts the button back at its size.
    Frame(2);
    Click(healthButton);
    EXPECT_EQ(Scale(healthButton), 1.0f);
    Frame(4);
    EXPECT_EQ(Scale(healthButton), 1.0f);
}

// Play closes the window; only where the hero stands at the stage point does it start the stage.
TEST_F(UpgradeWindowTest, PlayStartsTheStageOnlyAtAStagePoint) {
    for (bool atStagePoint : {true, false}) {
        hero->PlayerOnLevelPoint(atStagePoint);
        battle->SetPause(PauseType::LevelEndReached, true);
        enemy->gameObject()->SetActive(false);
        Open();

        Click(playButton);
        EXPECT_FALSE(ui->IsOpened<UpgradePlayerWindowMediator>());
        EXPECT_FALSE(camera->IsOffsetCameraActive());
        EXPECT_FALSE(hero->PlayerOnLevelPoint());
        EXPECT_EQ(enemy->gameObject()->activeSelf(), atStagePoint) << atStagePoint;
        EXPECT_EQ(battle->IsPausedByType(PauseType::LevelEndReached), !atStagePoint);
        EXPECT_EQ(battle->IsPaused(), !atStagePoint);
        EXPECT_EQ(hero->CurrentState(), atStagePoint ? WarriorState::Idle : WarriorState::Stop);
        Frame();
    }
}

}  // namespace
