/*
 * Checks the icons that show dropped loot, in the world and on the screen. The fixture fills a
 * configuration, registers the sprites and templates, and creates icons through the scope so that
 * they can use that configuration. The tests then give an icon an item or move it, and read the
 * result from its child objects and components: picture, background, drawing order and glow.
 */
#include "Loot/LootDropIcon.h"

#include "Config/Config.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Loot/LootCoinsIcon.h"
#include "Loot/LootDropIconUi.h"
#include "content/LootTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/EquipmentRows.h"

#include <gtest/gtest.h>

namespace {

// The shipped icon templates, made through a scope that holds the configuration: Axe_1 merges at
// 2, Torch_1 and Sword_3 cannot merge, Mace_2 merges at 3; backgrounds for keys -1, 1 and 3.
class LootIconTest : public EngineTest {
protected:
    // Sprites are registered before they are loaded for the background map, and the configuration
    // is bound before an icon is made.
    LootIconTest() {
        config.SetEquipmentData(MakeTable({MakeRow(EquipmentType::Axe, 1, 2), MakeRow(EquipmentType::Torch, 1, 0),
                                           MakeRow(EquipmentType::Sword, 3, 0), MakeRow(EquipmentType::Mace, 2, 3)}));
        ConfigMap<int, const eng::Sprite*> backgrounds;
        // Key 2 is left out on purpose: the test with Mace_2 needs a level without a background.
        for (int key : {-1, 1, 3}) {
            eng::Resources::RegisterSprite("Bg" + std::to_string(key));
            backgrounds.emplace(key, eng::Resources::LoadSprite("Bg" + std::to_string(key)));
        }
        config.SetEquipmentLevelToWorldItemBGSpriteMap(std::move(backgrounds));
        for (const auto& [id, row] : config.EquipmentData()) eng::Resources::RegisterSprite("UiEquipmentIcons/" + id);
        scope.BindInstance(&config);
        eng::DiContainer::SetProject(&scope);
        RegisterLootTemplates();
    }
    ~LootIconTest() override {
        // The engine belongs to the base class and would outlive this class's members. It is
        // destroyed here, while the configuration and scope that its objects may use still exist.
        engine.reset();
        eng::DiContainer::SetProject(nullptr);
    }
    template <class T>
    T* Make(const char* path) {
        return scope.Instantiate<T>(eng::Resources::LoadTemplate(path));
    }
    static const eng::Sprite* Sprite(const std::string& path) { return eng::Resources::LoadSprite(path); }

    Config config;
    eng::DiContainer scope;
};

// A level-1 item that cannot merge is special (key -1); the screen icon uses the world map too.
TEST_F(LootIconTest, BothItemIconsShowThePictureOnTheBackgroundOfTheLevelOrTheSpecialOne) {
    struct Case {
        const char* id;
        const char* background;
    };
    // Sword_3 cannot merge either, but its level is 3, so it keeps background 3 instead of the
    // special one.
    for (const Case& c : {Case{"Axe_1", "Bg1"}, Case{"Torch_1", "Bg-1"}, Case{"Sword_3", "Bg3"}}) {
        auto item = std::make_shared<EquipmentData>(c.id, 0);
        auto* world = Make<LootDropIcon>(LOOT_DROP_ICON_TEMPLATE_PATH);
        world->Setup(item);
        // The icon holds the very item it was given, not an equal copy.
        EXPECT_EQ(world->EquipmentData(), item);
        EXPECT_EQ(world->transform().Find("Icon")->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite,
                  Sprite(std::string("UiEquipmentIcons/") + c.id));
        EXPECT_EQ(world->transform().Find("Bg")->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite,
                  Sprite(c.background))
            << c.id;
        auto* screen = Make<LootDropIconUi>(LOOT_DROP_ICON_UI_TEMPLATE_PATH);
        screen->Setup(item);
        EXPECT_EQ(screen->transform().Find("Bg")->gameObject()->GetComponent<eng::Image>()->sprite, Sprite(c.background))
            << c.id;
    }
    EXPECT_TRUE(log.Texts(eng::LogLevel::Error).empty());
}

// Mace_2 has level 2 and can merge, so its key is 2, which the map lacks. The lookup must not fall
// back to another background.
TEST_F(LootIconTest, ALevelTheBackgroundMapLacksIsOneErrorLineAndNoBackground) {
    auto* world = Make<LootDropIcon>(LOOT_DROP_ICON_TEMPLATE_PATH);
    world->Setup(std::make_shared<EquipmentData>("Mace_2", 0));
    EXPECT_EQ(world->transform().Find("Bg")->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite, nullptr);
    EXPECT_EQ(log.Texts(eng::LogLevel::Error), std::vector<std::string>{"No world item background for key 2 (Mace_2)"});
}

// Both samples fit 30000 - 5 * z: depth 10 gives 29950 and depth 15 gives 29925. A larger z
// therefore gets a lower order and is drawn behind. The x and y values change as well, without
// affecting the result.
TEST_F(LootIconTest, WorldIconsAreDrawnByTheirDepthAsTheyMove) {
    auto* item = Make<LootDropIcon>(LOOT_DROP_ICON_TEMPLATE_PATH);
    auto* coin = Make<LootCoinsIcon>(LOOT_COINS_ICON_TEMPLATE_PATH);
    for (eng::Component* icon : {static_cast<eng::Component*>(item), static_cast<eng::Component*>(coin)}) {
        auto* group = icon->gameObject()->GetComponent<eng::SortingGroup>();
        icon->transform().SetPosition({0.0f, 1.0f, 10.0f});
        // The order is refreshed as frames run, so a step is needed between moving the icon and
        // reading it.
        E().Step();
        EXPECT_EQ(group->sortingOrder, 29950);
        icon->transform().SetPosition({3.0f, 0.0f, 15.0f});
        E().Step();
        EXPECT_EQ(group->sortingOrder, 29925);
    }
}

TEST_F(LootIconTest, TurningTheGlowOffRemovesTheGlowTheTemplateStartsWith) {
    auto* icon = Make<LootDropIcon>(LOOT_DROP_ICON_TEMPLATE_PATH);
    auto* glow = icon->transform().Find("Glow")->gameObject()->GetComponent<eng::ParticleEffect>();
    // Without this check, a glow that had never started would pass the checks for switching it
    // off.
    ASSERT_TRUE(glow->isPlaying());
    icon->SetActiveGlow(false);
    EXPECT_FALSE(glow->isPlaying());
    EXPECT_FALSE(glow->isEmitting());
    // Stopping the emission alone would let living particles fade out; switching off must remove
    // them at once.
    EXPECT_FALSE(glow->HasParticles());
    icon->SetActiveGlow(true);
    EXPECT_TRUE(glow->isPlaying());
}

}  // namespace
