/*
 * Tests the countdown by which the SDK object becomes initialized, and the event it raises at that
 * moment. The object is one instance shared by the whole process, so the fixture resets it before
 * and after each test. Configure sets how many ticks to wait, Tick counts them down, and the
 * handler attached by Fresh records how often the event came and what the flag said then.
 */
#include "engine/platform/Sdk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { sdk.Reset(); }

    // A fresh instance with a recording handler attached.
    void Fresh() {
        // Reset comes first because it also drops handlers. Otherwise a second Fresh in the same
        // test would leave two attached and count each event twice.
        sdk.Reset();
        raised = 0;
        seenInitialized = false;
        sdk.OnInitialized.Add(this, [this] {
            ++raised;
            seenInitialized = sdk.IsInitialized();
        });
    }

    eng::Sdk& sdk = eng::Sdk::Instance();
    int raised = 0;
    bool seenInitialized = false;
};

TEST_F(SdkTest, InitializesInTheConfiguredTickAndRaisesOnce) {
    struct Case {
        int frames;
        int initializedAtTick;  // 0: inside Configure
    };
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.frames);
        Fresh();
        sdk.Configure(c.frames);
        EXPECT_EQ(sdk.IsInitialized(), c.initializedAtTick == 0);
        for (int tick = 1; tick <= 5; ++tick) {
            if (tick == c.initializedAtTick) {
                EXPECT_FALSE(sdk.IsInitialized());
            }
            sdk.Tick();
            // With 3 frames the flag is false after ticks 1 and 2 and true from 3 on. With 0 or -3
            // it is already true before the first tick.
            EXPECT_EQ(sdk.IsInitialized(), tick >= c.initializedAtTick) << "tick " << tick;
        }
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(seenInitialized);  // the flag is set before the handlers run
    }
}

TEST_F(SdkTest, FreshInstanceInitializesOnItsFirstTick) {
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.Tick();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(raised, 1);
}

TEST_F(SdkTest, ConfigureOnceInitializedChangesNothing) {
    sdk.Configure(0);
    sdk.Configure(4);
    sdk.Configure(0);
    sdk.Tick();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(raised, 1);
}

TEST_F(SdkTest, ReconfiguringRestartsTheCountdown) {
    sdk.Configure(2);
    sdk.Tick();
    sdk.Configure(2);
    sdk.Tick();
    // Two ticks have run in total, but only one since the second Configure(2).
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.Tick();
    EXPECT_TRUE(sdk.IsInitialized());
}

TEST_F(SdkTest, ResetForgetsStateAndHandlers) {
    sdk.Configure(0);
    sdk.Reset();
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_FALSE(sdk.OnInitialized.HasHandlers());
    sdk.Configure(0);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(raised, 1);  // only the first initialization reached the handler
}

}  // namespace
