#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A sink may log while it is called: the nested line reaches every sink, and the sinks after it
// still read the outer line unchanged.
TEST(LogTest, ASinkThatLogsLeavesTheOuterLineIntact) {
    std::vector<std::string> seen;
    const int echo = eng::Log::AddSink([&](const eng::LogLine& line) {
        seen.push_back("echo " + line.text);
        if (line.text == "outer") eng::LogInfo("inner {0}", 1);
    });
    eng::LogCapture capture;
    eng::LogWarning("{0}", "outer");
    eng::Log::RemoveSink(echo);
    EXPECT_EQ(seen, (std::vector<std::string>{"echo outer", "echo inner 1"}));
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "inner 1");
    EXPECT_EQ(capture.Lines()[0].level, eng::LogLevel::Info);
    EXPECT_EQ(capture.Lines()[1].text, "outer");
    EXPECT_EQ(capture.Lines()[1].level, eng::LogLevel::Warning);
}
