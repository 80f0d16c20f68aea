/*
 * Checks that the save model's setters store a value before raising the matching event, and stay
 * silent when the value is unchanged. A table of accessors and event pointers drives one shared
 * test body with a fresh model per row, and a second test pins the float comparison as exact.
 */
#include "SaveModels/SaveGameModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct PropertyCase {
    const char* name;
    std::function<void(SaveGameModel&, float)> set;
    std::function<float(const SaveGameModel&)> get;
    eng::Event<> SaveGameModel::*event;
};

const PropertyCase kProperties[] = {
    {"Coins", [](SaveGameModel& m, float v) { m.Coins(static_cast<int>(v)); },
     [](const SaveGameModel& m) { return static_cast<float>(m.Coins()); }, &SaveGameModel::OnCoinsAmountChanged},
    {"PlayerHealth", [](SaveGameModel& m, float v) { m.PlayerHealth(v); },
     [](const SaveGameModel& m) { return m.PlayerHealth(); }, &SaveGameModel::OnPlayerHealthChanged},
    {"PlayerDamage", [](SaveGameModel& m, float v) { m.PlayerDamage(v); },
     [](const SaveGameModel& m) { return m.PlayerDamage(); }, &SaveGameModel::OnPlayerDamageChanged},
};

TEST(SaveGameModel, SettersStoreThenRaiseTheirOwnEventOnlyOnAChange) {
    for (const PropertyCase& c : kProperties) {
        SCOPED_TRACE(c.name);
        SaveGameModel model;
        std::vector<std::string> raised;
        std::vector<float> seen;
        const PropertyCase* cp = &c;
        // Listening to the events of all rows, not just the one under test, makes a setter that
        // raises a neighbour's event show up as an extra name.
        for (const PropertyCase& other : kProperties) {
            (model.*other.event).Add(&other, [&, name = other.name] {
                raised.push_back(name);
                seen.push_back(cp->get(model));
            });
        }

        c.set(model, 0.0f);  // the default: no change
        EXPECT_TRUE(raised.empty());

        c.set(model, 5.0f);
        EXPECT_EQ(raised, std::vector<std::string>{c.name});
        EXPECT_EQ(seen, std::vector<float>{5.0f});  // already stored when the handler ran

        c.set(model, 5.0f);
        EXPECT_EQ(raised.size(), 1u);
    }
}

TEST(SaveGameModel, FloatSettersCompareExactly) {
    SaveGameModel model;
    int raised = 0;
    model.OnPlayerHealthChanged.Add(&raised, [&] { ++raised; });
    model.PlayerHealth(0.1f);
    model.PlayerHealth(0.1f);
    model.PlayerHealth(std::nextafter(0.1f, 1.0f));
    EXPECT_EQ(raised, 2);  // one float apart is a change
}

}  // namespace
