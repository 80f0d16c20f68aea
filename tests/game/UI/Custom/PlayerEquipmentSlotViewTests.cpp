/*
 * Checks how a player's equipment slot draws an item, an empty slot and a misfit, and how its back
 * light switches on and off. Turning the light on affects the light image; turning it off can fade
 * the background of an empty slot down instead. Each fade is tagged with the image it changes, and
 * a new back light call first kills the fades on both tags. The starting background tint comes
 * from Setup, so every test calls Setup before touching the light.
 */
#include "UI/Custom/PlayerEquipmentSlotView.h"

#include "WidgetFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr eng::Color OPAQUE{1, 1, 1, 1};
// The tint Setup gives the background of an empty slot; with an item it is OPAQUE.
constexpr eng::Color HALF{1, 1, 1, 0.5f};
// Both the alpha from which the light fades in and the one at which an empty slot's background
// ends after fading down.
constexpr eng::Color DIMMED{1, 1, 1, 0.65f};

class EquipmentSlotTest : public WidgetTest {
protected:
    // Adds the light image that this kind needs on top of the base parts and keeps a pointer to it
    // for the checks.
    PlayerEquipmentSlotView* MakeEquipmentSlot(EquipmentSlot slot) {
        return MakeSlot<PlayerEquipmentSlotView>([&](eng::SceneObject* root, PlayerEquipmentSlotView::Settings& s) {
            s.equipmentSlot = slot;
            backLight = Child(root, "BackLight")->AddComponent<eng::Image>();
            s.backLightBG = backLight;
        });
    }
    // Fades end on computed floats, so the comparison allows a small tolerance. Red and alpha are
    // enough to tell apart the colors above, which are all white and differ in alpha.
    static void ExpectColor(const eng::Color& actual, const eng::Color& expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f);
        EXPECT_NEAR(actual.a, expected.a, 1e-5f);
    }

    eng::Image* backLight = nullptr;
};

// Sword_1 is level 1 and needs three points, which gives the background Bg/1 and a strip of
// capacity 3 with one point lit.
TEST_F(EquipmentSlotTest, FittingItemShowsItsIconOnAnOpaqueLevelBackground) {
    auto* slot = MakeEquipmentSlot(EquipmentSlot::ArmL);
    auto sword = Item("Sword_1", 1);
    slot->Setup(sword, 1);
    EXPECT_EQ(slot->EquipmentSlot(), EquipmentSlot::ArmL);
    EXPECT_EQ(slot->SlotIndex(), 1);
    EXPECT_EQ(SpriteName(parts.bg), "Bg/1");
    EXPECT_EQ(parts.bg->color, OPAQUE);
    EXPECT_EQ(SpriteName(parts.icon), "UiEquipmentIcons/Sword_1");
    EXPECT_EQ(parts.power->text, "10");
    EXPECT_EQ(parts.strip->Capacity(), 3);
    EXPECT_EQ(parts.strip->Progress(), 1);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(EquipmentSlotTest, EmptySlotShowsTheSlotsEmptyIconOnAHalfTransparentBackground) {
    auto* slot = MakeEquipmentSlot(EquipmentSlot::Body);
    // Filling the slot first makes the empty render undo a real one: icon, tint, power label and
    // strip all have to change back.
    slot->Setup(Item("BodyArmor_1"), 2);
    slot->Setup(nullptr, 2);
    EXPECT_EQ(slot->EquipmentData(), nullptr);
    EXPECT_EQ(SpriteName(parts.bg), "Bg/EmptySlot");
    EXPECT_EQ(parts.bg->color, HALF);
    EXPECT_EQ(SpriteName(parts.icon), "Empty/Body");
    EXPECT_FALSE(parts.power->gameObject()->activeSelf());
    EXPECT_FALSE(parts.strip->gameObject()->activeSelf());
}

TEST_F(EquipmentSlotTest, ItemThatDoesNotFitKeepsTheIconAndIsLogged) {
    auto* slot = MakeEquipmentSlot(EquipmentSlot::ArmL);
    // The empty render puts Empty/ArmL on the icon, so finding it there after the body armor shows
    // that the misfit left the icon alone.
    slot->Setup(nullptr, 1);
    slot->Setup(Item("BodyArmor_1"), 1);
    EXPECT_EQ(SpriteName(parts.icon), "Empty/ArmL");
    // The rest of the item is shown as for any item.
    EXPECT_EQ(SpriteName(parts.bg), "Bg/1");
    EXPECT_EQ(parts.power->text, "10");
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              std::vector<std::string>{"Equipment type mismatch: expected ArmL, got Body"});
}

struct BackLightCase {
    const char* name;
    bool withItem;
    bool isActive;
    bool animated;
    eng::Color lightAtStart;  // right after the call (active cases)
    eng::Color bgAtStart;
    eng::Color bgAtEnd;  // after the fade's time
    // Read from the light's tag when switching on and from the background's tag when switching
    // off.
    bool tweening;
};
void PrintTo(const BackLightCase& c, std::ostream* os) { *os << c.name; }

class BackLight : public EquipmentSlotTest, public testing::WithParamInterface<BackLightCase> {};

TEST_P(BackLight, LightsOrDimsAsAsked) {
    const BackLightCase& c = GetParam();
    auto* slot = MakeEquipmentSlot(EquipmentSlot::ArmR);
    // The tint before the call follows from this: HALF for the empty slot, OPAQUE with the sword.
    slot->Setup(c.withItem ? Item("Sword_1") : nullptr, 0);
    // Starts the light's object in the opposite state, so the call itself has to switch it.
    backLight->gameObject()->SetActive(!c.isActive);

    slot->SetActiveBackLight(c.isActive, c.animated);

    EXPECT_EQ(slot->IsActiveBackLight(), c.isActive);
    EXPECT_TRUE(parts.bg->gameObject()->activeSelf());
    if (c.isActive) ExpectColor(backLight->color, c.lightAtStart);
    ExpectColor(parts.bg->color, c.bgAtStart);
    EXPECT_EQ(T().IsTweening(c.isActive ? static_cast<const void*>(backLight) : parts.bg), c.tweening);

    Advance(PlayerEquipmentSlotView::BACK_LIGHT_SECONDS);
    if (c.isActive) ExpectColor(backLight->color, OPAQUE);
    ExpectColor(parts.bg->color, c.bgAtEnd);
}

// OffAnimatedEmpty shows the jump: Setup leaves alpha 0.5, the call sets 1, and the fade ends at
// 0.65. Without animation the 0.5 stays, and with an item nothing fades. The light's start color
// is left blank in the off cases because it is not checked there.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackLight,
    testing::Values(BackLightCase{"OnAnimated", false, true, true, DIMMED, HALF, HALF, true},
                    BackLightCase{"OnAtOnce", false, true, false, OPAQUE, HALF, HALF, false},
                    BackLightCase{"OffAnimatedEmpty", false, false, true, {}, OPAQUE, DIMMED, true},
                    BackLightCase{"OffAtOnceEmptyKeepsSetupsTint", false, false, false, {}, HALF, HALF, false},
                    BackLightCase{"OffAnimatedWithItem", true, false, true, {}, OPAQUE, OPAQUE, false}),
    [](const testing::TestParamInfo<BackLightCase>& p) { return p.param.name; });

TEST_F(EquipmentSlotTest, BackLightCallKillsTheFadesOfBothTags) {
    auto* slot = MakeEquipmentSlot(EquipmentSlot::ArmR);
    slot->Setup(nullptr, 0);
    slot->SetActiveBackLight(false, true);  // background fade down
    slot->SetActiveBackLight(true, true);   // light fade in
    EXPECT_FALSE(T().IsTweening(parts.bg));
    EXPECT_EQ(T().CountByTag(backLight), 1);

    Advance(0.1f);
    slot->SetActiveBackLight(true, false);
    EXPECT_FALSE(T().IsTweening(backLight));
    // Long enough to expose a fade-in that survived the immediate call.
    Advance(0.5f);
    EXPECT_EQ(backLight->color, OPAQUE);
    // Killed before its first step, the background fade never dimmed it.
    EXPECT_EQ(parts.bg->color, OPAQUE);
}

}  // namespace
