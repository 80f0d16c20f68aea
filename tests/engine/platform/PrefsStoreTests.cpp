/*
 * Exercises a store of typed preferences, in memory and against real files in temporary folders. A
 * store given a path loads it on construction, Save writes the values out as one JSON object, and
 * a second store on the same path shows what reached the disk. Many checks compare the file's
 * exact text, so the order of keys and the form of numbers matter. The rest cover files that are
 * missing, unreadable, not regular, linked or blocked from being written, with a log capture
 * counting what was reported.
 */
#include "engine/platform/PrefsStore.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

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
    // Numbers are not converted between kinds: the int -3 read as a float gives the default.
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
        // The inner scope ends this store before the file is checked, so the second store can
        // learn the values only from disk.
        eng::PrefsStore store(file);
        store.SetString("text", "say \"hi\"");
        store.SetInt("count", -3);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("scale", 3.0f);
        store.Save();
    }
    // Members appear in the order they were set. 0.1f is written as 0.1, not as its longer double
    // value, and 3.0 keeps its fraction so that it loads as a float again.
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
    // Loading alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
}

TEST(PrefsStore, UnreadableContentGivesOneErrorAnEmptyStoreAndAnUntouchedFile) {
    // Nesting this deep could exhaust the stack of a recursive reader, so it must end in an
    // ordinary error.
    const std::string deep = "{\"a\":1,\"deep\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The texts are a cut-off object, two valid JSON values that are not objects, an empty file
    // and the deep one.
    for (const std::string& content : {std::string("{\"a\":1"), std::string("[1,2]"), std::string("\"text\""),
                                       std::string(""), deep}) {
        // Shortened because the deep text runs to over 200000 characters.
        SCOPED_TRACE(content.substr(0, 20));
        TempDir dir;
        const auto file = dir / "prefs.json";
        TempDir::Write(file, content);
        eng::LogCapture log;

        eng::PrefsStore store(file);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // Two of the texts hold a complete "a":1 before the trouble starts; nothing read before an
        // error may be kept.
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(TempDir::Read(file), content);

        store.SetInt("a", 2);
        store.Save();
        EXPECT_EQ(eng::PrefsStore(file).GetInt("a"), 2);
        // The unreadable text is kept beside, once.
        auto kept = file;
        kept += ".unreadable";
        EXPECT_EQ(TempDir::Read(kept), content);
        // By now the file holds good JSON, so a second save must not copy it over the kept text.
        store.SetInt("a", 3);
        store.Save();
        EXPECT_EQ(TempDir::Read(kept), content);
    }
}

TEST(PrefsStore, TooDeepAFileNamesTheLimit) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // The outer object counts as a level: 128 arrays inside it make 129, one too many, while 127
    // make exactly 128.
    TempDir::Write(file, "{\"a\":" + std::string(eng::MAX_JSON_DEPTH, '[') + std::string(eng::MAX_JSON_DEPTH, ']') + "}");
    eng::LogCapture log;
    eng::PrefsStore store(file);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Preferences file " + file.string() + " nests deeper than 128 levels, starting empty"});
    // One level less is an ordinary member.
    TempDir::Write(file, "{\"a\":" + std::string(eng::MAX_JSON_DEPTH - 1, '[') +
                             std::string(eng::MAX_JSON_DEPTH - 1, ']') + "}");
    EXPECT_TRUE(eng::PrefsStore(file).HasKey("a"));
}

TEST(PrefsStore, EachUnreadableFileIsKeptWithoutReplacingAnEarlierCopy) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    for (const char* content : {"{first", "{second", "{third"}) {
        // Each round overwrites the good file saved by the round before with new bad text, so
        // every save meets an unreadable file while earlier copies already exist.
        TempDir::Write(file, content);
        eng::PrefsStore store(file);
        store.SetInt("a", 1);
        store.Save();
    }
    EXPECT_EQ(TempDir::Read(dir / "prefs.json.unreadable"), "{first");
    EXPECT_EQ(TempDir::Read(dir / "prefs.json.unreadable.2"), "{second");
    EXPECT_EQ(TempDir::Read(dir / "prefs.json.unreadable.3"), "{third");
    EXPECT_EQ(TempDir::Read(file), R"({"a":1})");
}

TEST(PrefsStore, APathThatIsNoRegularFileIsNeverReplaced) {
    TempDir dir;
    const auto folder = dir / "folder";
    std::filesystem::create_directory(folder);
    const auto fifo = dir / "fifo";
    // Opening a FIFO for reading normally blocks until a writer appears, so the store has to check
    // the kind of file before it opens it, or this test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& path : {folder, fifo}) {
        SCOPED_TRACE(path);
        eng::LogCapture log;
        eng::PrefsStore store(path);
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"Preferences file " + path.string() +
                                           " is not a regular file, starting empty; it will not be written"});
        store.SetString("save", "text");
        store.Save();
        // One error came from loading and one from the refused save.
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(PrefsStore, ASymbolicLinkReadsAndWritesItsTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    const auto target = dir / "real/prefs.json";
    TempDir::Write(target, R"({"a":1})");
    const auto link = dir / "prefs.json";
    // A relative target is resolved from the link's own folder, so this reaches the real file
    // whatever the working directory is.
    std::filesystem::create_symlink("real/prefs.json", link);
    // A link to a file not made yet: the save makes it.
    const auto dangling = dir / "later.json";
    std::filesystem::create_symlink("real/later.json", dangling);

    eng::PrefsStore store(link);
    EXPECT_EQ(store.GetInt("a"), 1);
    store.SetInt("b", 2);
    store.Save();
    eng::PrefsStore later(dangling);
    later.SetInt("c", 3);
    later.Save();

    // Renaming a finished file onto the link's path would replace the link itself, so the save has
    // to work at the target.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempDir::Read(target), R"({"a":1,"b":2})");
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_EQ(TempDir::Read(dir / "real/later.json"), R"({"c":3})");
}

TEST(PrefsStore, ATemporaryFileLeftByAKilledSaveIsRemovedAtLoad) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    TempDir::Write(file, R"({"a":1})");
    // Cut off in the middle of a key, as when a save is interrupted. The real file's value wins
    // and the leftover goes without a log line.
    TempDir::Write(file.string() + ".tmp", R"({"a":2,"b)");
    eng::LogCapture log;
    eng::PrefsStore store(file);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    EXPECT_TRUE(log.Lines().empty());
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
    // Started after the first save, so it counts only what the failing one reports.
    eng::LogCapture log;
    store.Save();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(TempDir::Read(file), R"({"save":"first"})");
    // A failed save keeps the new value in memory.
    EXPECT_EQ(store.GetString("save"), "second");

    // Nothing is set between the failure and this retry, so the failed save must not have marked
    // the change as written.
    std::filesystem::remove(file.string() + ".tmp");
    store.Save();
    EXPECT_EQ(eng::PrefsStore(file).GetString("save"), "second");
}

TEST(PrefsStore, MembersTheStoreDidNotSetAreWrittenBackAsRead) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    const std::string others =
        R"("flag":true,"list":[1,2,{"x":null,"y":[]}],"big":9999999999,"double":0.123456789012345,)"
        R"("huge":1e300,"tiny":-1E-400,"long":123456789012345678901234567890,"text":"é\n\"")";
    // These members are compared as raw text. Passing them through int or float would change
    // several, such as the thirty-digit number, 1e300 or the exponent written with a capital E.
    TempDir::Write(file, "{" + others + ",\"volume\":0.5}");
    eng::LogCapture log;
    eng::PrefsStore store(file);
    EXPECT_TRUE(log.Lines().empty());
    // 9999999999 is above the largest 32-bit int, 2147483647, and gives the default, not a wrapped
    // value.
    EXPECT_EQ(store.GetInt("big", -1), -1);  // beyond int
    EXPECT_EQ(store.GetString("flag", "x"), "x");
    EXPECT_EQ(store.GetFloat("huge", -1.0f), -1.0f);  // beyond float
    EXPECT_EQ(store.GetFloat("double"), 0.12345679f);
    // The raw literal holds JSON escapes; reading decodes them, while saving must write them back
    // as they stood.
    EXPECT_EQ(store.GetString("text"), "é\n\"");
    store.SetFloat("volume", 0.25f);
    store.SetInt("n", 1);
    store.Save();
    // A changed key keeps its place and a new one goes to the end.
    EXPECT_EQ(TempDir::Read(file), "{" + others + ",\"volume\":0.25,\"n\":1}");
}

TEST(PrefsStore, ARepeatedKeyInTheFileKeepsTheLastValueAtTheFirstPlace) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    TempDir::Write(file, R"({"a":1,"b":2,"a":"three"})");
    eng::PrefsStore store(file);
    EXPECT_EQ(store.GetString("a"), "three");
    // Nothing was set, yet the file is rewritten with the repeated key folded into one member.
    store.Save();
    EXPECT_EQ(TempDir::Read(file), R"({"a":"three","b":2})");
}

TEST(PrefsStore, CopyKeyKeepsTheValueOfAnyKind) {
    eng::PrefsStore store;
    store.SetInt("n", 4);
    store.SetString("s", "text");
    store.CopyKey("n", "n2");
    store.CopyKey("s", "s2");
    // Copying a key that does not exist creates nothing under the new name.
    store.CopyKey("missing", "m2");
    EXPECT_EQ(store.GetInt("n2"), 4);
    EXPECT_TRUE(store.HasString("s2"));
    EXPECT_FALSE(store.HasString("n2"));
    EXPECT_FALSE(store.HasKey("m2"));
}

TEST(PrefsStore, PrefsIsTheInstalledStoreOrTheBuiltInOne) {
    eng::PrefsStore& builtIn = eng::Prefs();
    eng::PrefsStore mine;
    eng::SetPrefs(&mine);
    EXPECT_EQ(&eng::Prefs(), &mine);
    // Null brings the built-in store back. It also has to happen before the test ends, since the
    // installed store is a local and the global pointer would outlive it.
    eng::SetPrefs(nullptr);
    EXPECT_EQ(&eng::Prefs(), &builtIn);
}

}  // namespace
