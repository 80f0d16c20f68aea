/*
 * Starts the real game binary through a shell and checks how its command line treats bad and
 * borderline flags. RunGame returns the exit code and the merged output, and the tests tell a
 * refusal from a real run by looking for the engine's own lines in that output. Preferences always
 * point into a temporary folder.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

// The headless player run as a person runs it, with bad flags.
namespace {

struct Outcome {
    // Stays -1 when the pipe cannot be opened or the command does not exit normally.
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// The arguments go to the shell as written, so callers must quote paths themselves.
Outcome RunGame(const std::string& arguments) {
    Outcome outcome;
    const std::string command = std::string("'") + TORVANE_GAME_BINARY + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) outcome.output.append(buffer.data(), n);
    // pclose waits for the command and returns a wait status, not an exit code, so it has to be
    // unpacked. Reading to the end of the output first keeps the command from blocking on a full
    // pipe.
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace

TEST(CommandLine, NumericFlagsOutsideTheirRangeAreRefusedWithAShortMessage) {
    TempDir dir;
    const std::string prefs = "--prefs '" + (dir / "prefs.json").string() + "' ";
    // Includes nan, which compares false with both limits and so slips past a plain "below or
    // above" test, and 4294967296, one past the largest seed.
    const struct {
        const char* flags;
        const char* message;
    } cases[] = {
        {"--seconds 35791395", "--seconds: must be a number from 0 to 1000000"},
        {"--seconds 1e300", "--seconds: must be a number from 0 to 1000000"},
        {"--seconds -1", "--seconds: must be a number from 0 to 1000000"},
        {"--seconds nan", "--seconds: must be a number from 0 to 1000000"},
        {"--fps nan", "--fps: must be a number from 1 to 1000"},
        {"--fps 1e30", "--fps: must be a number from 1 to 1000"},
        {"--fps 0", "--fps: must be a number from 1 to 1000"},
        {"--fps inf", "--fps: must be a number from 1 to 1000"},
        {"--frames 2000000000", "--frames: must be a whole number from 0 to 1000000000"},
        {"--frames 1.5", "--frames: must be a whole number from 0 to 1000000000"},
        {"--seed -1", "--seed: must be a whole number from 0 to 4294967295"},
        {"--seed 4294967296", "--seed: must be a whole number from 0 to 4294967295"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        Outcome run = RunGame(prefs + c.flags);
        EXPECT_NE(run.exitCode, 0);
        // A failed launch also gives a nonzero code, so the message is what proves the flag was
        // refused.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_LT(run.output.size(), 200u) << run.output;
        EXPECT_EQ(run.output.find("engine:"), std::string::npos) << "the game ran";
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
}

TEST(CommandLine, ValuesAtTheEdgesOfTheRangesRun) {
    TempDir dir;
    // 4294967295 is the largest accepted seed and 1 the smallest accepted rate, so both limits are
    // inclusive.
    Outcome run = RunGame("--prefs '" + (dir / "prefs.json").string() + "' --seconds 0.5 --fps 1 --seed 4294967295");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("engine: application quit"), std::string::npos) << run.output;
}

TEST(CommandLine, AScriptMustBeAReadableFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    for (const std::string& script : {(dir / "folder").string(), (dir / "missing.txt").string()}) {
        SCOPED_TRACE(script);
        Outcome run = RunGame("--prefs '" + (dir / "prefs.json").string() + "' --script '" + script + "'");
        EXPECT_EQ(run.exitCode, 2);
        // Compares the whole output, so any extra line fails the test too.
        EXPECT_EQ(run.output, "error: cannot read script " + script + ": not a readable file\n");
    }
}
