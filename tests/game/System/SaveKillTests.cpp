#include "System/SaveManager.h"

#include "engine/platform/PrefsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A child loads the preferences file and saves a new record over it, telling the parent through
// a pipe just before it saves. Returns the child's id and the pipe's reading end.
pid_t StartSavingChild(const std::filesystem::path& file, int& readEnd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        eng::PrefsStore store(file);
        eng::SetPrefs(&store);
        SaveGameModel record;
        record.LocationIndex = 4;
        record.Coins(777);
        const char ready = 1;
        if (::write(fds[1], &ready, 1) != 1) ::_exit(3);
        SaveManager().SaveGameData(record);
        ::_exit(0);
    }
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
}

// Waits until the child is about to save; false when it died first.
bool WaitUntilSaving(int readEnd) {
    char byte = 0;
    const bool ready = ::read(readEnd, &byte, 1) == 1;
    ::close(readEnd);
    return ready;
}

}  // namespace

// The file is always the old text or the new one, never a mix, and the other members never change.
TEST(SaveKill, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewFile) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // Other members large enough that the write takes a while, in forms the store writes back.
    std::string others = R"("Volume":0.123456789012345,"Huge":1e300,"Log":[)";
    for (int i = 0; i < 20000; ++i) others += (i ? "," : "") + std::to_string(i);
    others += "]";
    const std::string oldText = "{" + others + R"(,"TORVANE_2_SAVE_KEY":"{\"LocationIndex\":2}"})";

    // One save to the end gives the new text and how long a save takes.
    TempDir::Write(file, oldText);
    int readEnd = -1;
    pid_t pid = StartSavingChild(file, readEnd);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilSaving(readEnd));
    const auto saveStart = Clock::now();
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    const auto saveTime = Clock::now() - saveStart;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string newText = TempDir::Read(file);
    ASSERT_NE(newText, oldText);
    EXPECT_EQ(newText.substr(0, others.size() + 1), "{" + others);  // the other members as they were

    std::mt19937 random(20270101);
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count());
    int olds = 0, news = 0, interrupted = 0;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE(run);
        TempDir::Write(file, oldText);
        pid = StartSavingChild(file, readEnd);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(WaitUntilSaving(readEnd));
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status)) ++interrupted;

        const std::string text = TempDir::Read(file);
        ASSERT_TRUE(text == oldText || text == newText) << text.size() << " bytes";
        (text == oldText ? olds : news) += 1;
        // The next start reads it whole and clears what the kill left behind.
        eng::LogCapture log;
        eng::PrefsStore next(file);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / ""), std::filesystem::directory_iterator()), 1);
    }
    // Kills landed before the rename and after it.
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
    EXPECT_GT(interrupted, 0);
}
