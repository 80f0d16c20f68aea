#include "content/EquipmentHudTemplate.h"
#include "content/GameContent.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"
#include "support/HitAreas.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

class ScreenTemplates : public EngineTest {
protected:
    ScreenTemplates() {
        RegisterGameContent();
        eng::Engine::RegisterScene("Screens", [] {});
        E().Boot("Screens");
    }
};

// Every screen the content registers, found by its path, as built (its resting layout) and with
// each of its parts counted as shown: a press never lands on two controls at once.
TEST_F(ScreenTemplates, NoTwoHitAreasOfAnyScreenOverlap) {
    const std::vector<std::string> paths = eng::Resources::TemplatePaths("UiElements/");
    EXPECT_THAT(paths, ::testing::Contains(EQUIPMENT_HUD_TEMPLATE_PATH));
    EXPECT_THAT(paths, ::testing::Contains("UiElements/BattleWindow"));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        eng::SceneObject* copy = E().Instantiate(eng::Resources::LoadTemplate(path));
        ASSERT_NE(copy, nullptr);
        EXPECT_THAT(OverlappingHitAreas(copy, true), ::testing::IsEmpty());
    }
}

}  // namespace
