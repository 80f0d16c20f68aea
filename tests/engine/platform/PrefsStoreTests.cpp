#include "engine/platform/PrefsStore.h"

#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using eng::LogLevel;

TEST(PrefsStore, ValuesAreTypedByKey) {
    eng::PrefsStore store;
    store.SetString("name", "hero");
    store.SetInt("level", -3);
    store.SetFloat("volume", 0.25f);

    EXPECT_EQ(store.GetString("name"), "hero");
    EXPECT_EQ(store.GetInt("level"), -3);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    // Another kind, or no value, gives the default.
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(store.GetString("missing", "none"), "none");

    store.SetInt("name", 4);  // a key holds the last value set, of any kind
    EXPECT_EQ(store.GetInt("name"), 4);
    EXPECT_EQ(store.GetString("name", "gone"), "gone");

    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey("level"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_FALSE(store.HasKey("volume"));
}

TEST(PrefsStore, SaveWritesOneJsonObjectThatALaterStoreReadsBack) {
    TempDir dir;
    const auto file = dir / "nested/folder/prefs.json";  // the folders do not exist yet
    eng::LogCapture log;
    {
        eng::PrefsStore store(file);
        store.SetString("text", "say \"hi\"");
        store.SetInt("count", -3);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("scale", 3.0f);
        store.Save();
    }
    EXPECT_EQ(TempDir::Read(file), R"({"text":"say \"hi\"","count":-3,"volume":0.1,"scale":3.0})");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    eng::PrefsStore reloaded(file);
    EXPECT_EQ(reloaded.GetString("text"), "say \"hi\"");
    EXPECT_EQ(reloaded.GetInt("count"), -3);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("scale"), 3.0f);  // a whole float stays a float
    EXPECT_EQ(reloaded.GetInt("scale", -1), -1);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(PrefsStore, MissingFileIsAFreshInstall) {
    TempDir dir;
    eng::LogCapture log;
    eng::PrefsStore store(dir / "prefs.json");
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
}

TEST(PrefsStore, UnreadableContentGivesOneErrorAnEmptyStoreAndAnUntouchedFile) {
    for (const char* content : {"{\"a\":1", "[1,2]", "\"text\"", ""}) {
        SCOPED_TRACE(content);
        TempDir dir;
        const auto file = dir / "prefs.json";
        TempDir::Write(file, content);
        eng::LogCapture log;

        eng::PrefsStore store(file);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(TempDir::Read(file), content);

        store.SetInt("a", 2);
        store.Save();
        EXPECT_EQ(eng::PrefsStore(file).GetInt("a"), 2);
        // The unreadable text is kept beside, once.
        auto kept = file;
        kept += ".unreadable";
        EXPECT_EQ(TempDir::Read(kept), content);
        store.SetInt("a", 3);
        store.Save();
        EXPECT_EQ(TempDir::Read(kept), content);
    }
}

TEST(PrefsStore, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    eng::PrefsStore store(file);
    store.SetString("save", "first");
    store.Save();

    // The temporary file cannot be made: the write must fail without touching the real file.
    std::filesystem::create_directory(file.string() + ".tmp");
    store.SetString("save", "second");
    eng::LogCapture log;
    store.Save();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(TempDir::Read(file), R"({"save":"first"})");
    EXPECT_EQ(store.GetString("save"), "second");

    std::filesystem::remove(file.string() + ".tmp");
    store.Save();
    EXPECT_EQ(eng::PrefsStore(file).GetString("save"), "second");
}

TEST(PrefsStore, MembersOfOtherKindsInTheFileAreKept) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    TempDir::Write(file, R"({"flag":true,"list":[1,2],"big":9999999999})");
    eng::PrefsStore store(file);
    EXPECT_EQ(store.GetInt("big", -1), -1);  // beyond int
    EXPECT_EQ(store.GetString("flag", "x"), "x");
    store.SetInt("n", 1);
    store.Save();
    EXPECT_EQ(TempDir::Read(file), R"({"flag":true,"list":[1,2],"big":9999999999,"n":1})");
}

TEST(PrefsStore, PrefsIsTheInstalledStoreOrTheBuiltInOne) {
    eng::PrefsStore& builtIn = eng::Prefs();
    eng::PrefsStore mine;
    eng::SetPrefs(&mine);
    EXPECT_EQ(&eng::Prefs(), &mine);
    eng::SetPrefs(nullptr);
    EXPECT_EQ(&eng::Prefs(), &builtIn);
}

}  // namespace
