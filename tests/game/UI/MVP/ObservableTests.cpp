/*
 * Checks which changes of an observer list are reported and in what order observers are called.
 * The model logs the list's size after each change, and the observers append their names to one
 * shared list, so the order of calls can be compared directly.
 */
#include "UI/MVP/Observable.h"

#include "UI/MVP/IObserver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct CountingModel : Observable {
    std::vector<int> counts;  // every OnObserversChanged
protected:
    void OnObserversChanged(int count) override { counts.push_back(count); }
};

// Notes its name before running onChanged, so a nested pass shows up after the call that caused
// it.
struct NamedObserver : IObserver {
    NamedObserver(std::vector<std::string>* o, std::string n) : out(o), name(std::move(n)) {}
    void OnObjectChanged(Observable& observable) override {
        out->push_back(name);
        seen = &observable;
        if (onChanged) onChanged();
    }
    std::vector<std::string>* out;
    std::string name;
    Observable* seen = nullptr;
    std::function<void()> onChanged;
};

TEST(Observable, KeepsEachObserverOnceAndReportsEveryChangeOfTheList) {
    std::vector<std::string> calls;
    CountingModel model;
    NamedObserver a(&calls, "a"), b(&calls, "b");

    model.SetChanged();  // nobody to notify
    model.AddObserver(&a);
    model.AddObserver(&b);
    model.AddObserver(&a);
    EXPECT_THAT(model.Observers(), ElementsAre(&a, &b));
    model.RemoveObserver(&a);
    model.RemoveObserver(&a);
    EXPECT_THAT(model.Observers(), ElementsAre(&b));
    model.Clear();

    // Adding a gives 1 and b 2; the repeated add is silent; removing a gives 1, removing it again
    // is silent, and Clear gives 0.
    EXPECT_THAT(model.counts, ElementsAre(1, 2, 1, 0));
    EXPECT_THAT(model.Observers(), IsEmpty());
    EXPECT_THAT(calls, IsEmpty());
}

TEST(Observable, NotifiesInAddingOrderBeforeReturningAndNestsAChangeMadeDuringAPass) {
    std::vector<std::string> calls;
    CountingModel model;
    NamedObserver a(&calls, "a"), b(&calls, "b");
    // Adding b first keeps adding order distinct from name order.
    model.AddObserver(&b);
    model.AddObserver(&a);

    model.SetChanged();
    EXPECT_THAT(calls, ElementsAre("b", "a"));
    EXPECT_EQ(a.seen, &model);

    calls.clear();
    // Lets b start just one nested pass; without it the change would recurse without end.
    bool again = true;
    b.onChanged = [&] {
        if (!again) return;
        again = false;
        model.SetChanged();
    };
    model.SetChanged();
    // The outer b, then the whole nested pass (b, a), and only then the outer pass's a.
    EXPECT_THAT(calls, ElementsAre("b", "b", "a", "a"));
}

}  // namespace
