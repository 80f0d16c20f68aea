/*
 * Checks that a slider clamps what it is given to its range and tells listeners about real changes
 * only, whether they come from a new value or a new limit.
 */
#include "engine/ui/Slider.h"

#include "support/EngineFixture.h"

#include <limits>

TEST_F(EngineTest, SliderValueStaysWithinItsRangeAndNotifiesOnlyChanges) {
    auto* slider = E().CreateObject("slider")->AddComponent<eng::Slider>();
    std::vector<float> changes;
    slider->onValueChanged.Add(&changes, [&](float v) { changes.push_back(v); });

    struct Step {
        float set;
        float value;
    };
    const Step steps[] = {{0.5f, 0.5f}, {1.7f, 1.0f}, {2.0f, 1.0f}, {-3.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, 0.25f}};
    for (const Step& s : steps) {
        slider->SetValue(s.set);
        EXPECT_EQ(slider->value(), s.value) << "set " << s.set;
    }
    // Six calls, four entries: 2.0 clamps to the 1.0 already held, and the second 0.25 changes
    // nothing.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.0f, 0.25f}));

    // A range that shrinks past the value pulls it in and says so.
    slider->SetMaxValue(0.1f);
    EXPECT_EQ(slider->value(), 0.1f);
    slider->SetMinValue(-1.0f);
    EXPECT_EQ(changes.back(), 0.1f);

    slider->SetValueWithoutNotify(-0.5f);
    EXPECT_EQ(slider->value(), -0.5f);
    // Four from the table and one from the lowered maximum; the silent set adds none.
    EXPECT_EQ(changes.size(), 5u);

    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->value(), -0.5f);
    EXPECT_TRUE(log.Contains("Slider value is not a number; keeping -0.5."));
}
