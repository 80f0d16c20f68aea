/*
 * Checks how an event keeps and runs its handlers: in the order added, duplicates included, over
 * the list as it stood when the raise began. Handlers are matched by target and method, or by
 * target alone for a lambda. Each test reads the outcome from the order of strings that the
 * handlers push.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Borrows the output vector, so the vector has to outlive every raise that reaches the recorder.
struct Recorder {
    std::vector<std::string>* out;
    std::string name;
    void Handle() { out->push_back(name); }
    void HandleInt(int v) { out->push_back(name + std::to_string(v)); }
};

TEST(Event, RaiseWithoutHandlersDoesNothing) {
    eng::Event<> e;
    EXPECT_FALSE(e.HasHandlers());
    e.Raise();
}

TEST(Event, AddTwiceRunsTwiceAndRemoveTakesOneMostRecent) {
    std::vector<std::string> out;
    Recorder a{&out, "a"}, b{&out, "b"};
    eng::Event<int> e;
    e.Add(&a, &Recorder::HandleInt);
    e.Add(&b, &Recorder::HandleInt);
    e.Add(&a, &Recorder::HandleInt);
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1"}));
    out.clear();
    // From a, b, a the last entry goes and a, b is left. Taking the first instead would show below
    // as b2 before a2.
    e.Remove(&a, &Recorder::HandleInt);  // the most recent "a" goes
    e.Remove(&b, &Recorder::Handle);     // not attached: nothing
    e.Raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "b2"}));
}

TEST(Event, RaiseRunsTheListAsItStoodWhenItBegan) {
    std::vector<std::string> out;
    Recorder late{&out, "late"}, removed{&out, "removed"};
    eng::Event<> e;
    // A lambda cannot be named again for removal, so the address of this local serves as its key;
    // its value is not used.
    int token = 0;
    e.Add(&token, [&] {
        out.push_back("first");
        e.Remove(&removed, &Recorder::Handle);
        e.Add(&late, &Recorder::Handle);
    });
    e.Add(&removed, &Recorder::Handle);
    e.Raise();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "removed"}));
    out.clear();
    // Taken off before the second raise, since it would otherwise run again and add late once
    // more.
    e.Remove(&token);
    e.Raise();
    EXPECT_EQ(out, (std::vector<std::string>{"late"}));
}

TEST(Event, ThrowingHandlerIsLoggedAndTheRaiseGoesOn) {
    eng::LogCapture log;
    std::vector<std::string> out;
    Recorder r{&out, "r"};
    eng::Event<> e;
    int token = 0;
    e.Add(&token, [] { throw std::runtime_error("boom"); });
    e.Add(&r, &Recorder::Handle);
    e.Raise();
    EXPECT_EQ(out, (std::vector<std::string>{"r"}));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

}  // namespace
