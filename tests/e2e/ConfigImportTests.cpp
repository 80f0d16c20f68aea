/*
 * Runs the import command in a child process against a fake sheets service, then checks the
 * Config.json it writes. The fixture copies the shipped content, turns its tables back into
 * spreadsheet rows, renames one sword and serves the rows, so imported data can be told from
 * shipped data. One test boots the game in this process from the imported asset; the other makes
 * one range fail and expects the file to be untouched.
 */
#include "Config/Config.h"
#include "content/Player.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "support/FakeSheetsService.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

// The player's import command against the service played on a loopback server, then the game
// booted from what it wrote.
namespace {

using Json = nlohmann::ordered_json;

// The cells of the shipped asset's tables, as an author's spreadsheet would hold them.
void ShippedRows(SheetRows& equipment, SheetRows& drops) {
    // Reads from the current content directory, so it must run before a test points that directory
    // elsewhere.
    auto asset = Json::parse(TempDir::Read(std::filesystem::path(eng::Resources::ContentDirectory()) / "Config.json"));
    auto cell = [](const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); };
    for (auto& row : asset["EquipmentData"]) {
        // The key order is the column order: ten keys fill columns A to J of the equipment range.
        // Strings are taken without quotes and other values as their JSON text, so a level of 1
        // becomes "1".
        std::vector<std::string> cells;
        for (const char* key : {"EquipmentType", "EquipmentSlots", "Level", "DisplayedName", "PointsForMerge",
                                "Stat1Type", "Stat1Value", "Stat2Type", "Stat2Value", "PowerScore"})
            cells.push_back(row.contains(key) ? cell(row[key]) : "");
        // Without a second stat type its value means nothing, so that cell is left blank as well.
        if (cells[7].empty()) cells[8].clear();
        equipment.push_back(cells);
    }
    for (auto& row : asset["LevelDropData"]) {
        std::vector<std::string> cells;
        for (const char* key : {"LevelIndex", "StageIndex", "PoolType", "EquipmentType", "EquipmentLevel"})
            cells.push_back(cell(row[key]));
        drops.push_back(cells);
    }
}

// Runs the player binary with `args`, its content folder set to `content`; returns its exit
// status, with what it printed in `output`.
int RunGame(const std::vector<std::string>& args, const std::filesystem::path& content, const std::filesystem::path& log,
            std::string& output) {
    // Any inherited content setting is dropped before the new one is added, as a duplicate name
    // would leave it unclear which one the child reads. The 20 compared characters include the
    // equals sign, so longer names that start alike are kept.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TORVANE_CONTENT_DIR=", 20) != 0) env.emplace_back(*e);
    env.push_back("TORVANE_CONTENT_DIR=" + content.string());
    // These pointers lead into the strings of `env`, which must not grow or change from here on.
    // The closing null marks the end of the list, as it does for `argv` below.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings = {TORVANE_GAME_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The order matters: standard output is first opened onto the log, then standard error is made
    // a copy of it, so both land in one file.
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    // posix_spawn does not search PATH and returns its error number directly, with zero meaning
    // success.
    int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    int status = 0;
    // The log is complete only after the child has ended, so the wait comes before the read.
    waitpid(pid, &status, 0);
    output = TempDir::Read(log);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ConfigImportCommand : public ::testing::Test {
protected:
    ConfigImportCommand() : _contentDir(eng::Resources::ContentDirectory()) {
        std::filesystem::copy(_contentDir, dir / "content", std::filesystem::copy_options::recursive);
        SheetRows equipment, drops;
        ShippedRows(equipment, drops);
        // This name is not in the served rows otherwise, so finding it later proves the value came
        // through the import.
        for (auto& row : equipment)
            if (row[0] == "Sword" && row[2] == "1") row[3] = "Imported Sword";
        service.SetRows("Equipment!A2:J100", equipment);
        service.SetRows("LevelDrop!A2:E200", drops);
        settings = service.Settings(dir / "credentials");
    }
    // The content directory is shared by the whole process, so it is put back even when a test
    // stops early at a failed assertion.
    ~ConfigImportCommand() override { eng::Resources::SetContentDirectory(_contentDir); }

    int Import(std::string& output) {
        return RunGame({"import-sheets", "--spreadsheet-id", settings.SpreadsheetId, "--credentials-dir",
                        settings.CredentialsFolder.string(), "--credentials-file", settings.CredentialsFileName,
                        "--sheets-url", settings.SheetsBaseUrl, "--token-url", settings.TokenUrl, "--ca-file",
                        settings.CaFile},
                       dir / "content", dir / "import.log", output);
    }

    // Gathers texts that must not show up in the output or the asset: the access token, 40
    // characters of the key's body after its header line, the key marker, and the part after the
    // last dot of each assertion.
    std::vector<std::string> Secrets() const {
        std::string pem = loopback::ToPem(FakeSheetsService::AccountKey(), true);
        std::vector<std::string> secrets = {FakeSheetsService::ACCESS_TOKEN, pem.substr(pem.find('\n') + 1, 40),
                                            "PRIVATE KEY"};
        for (auto& a : service.Assertions()) secrets.push_back(a.substr(a.rfind('.') + 1));
        return secrets;
    }

    TempDir dir;
    FakeSheetsService service;
    SheetsImportSettings settings;

private:
    std::string _contentDir;
};

TEST_F(ConfigImportCommand, WritesTheAssetThatTheGameThenBootsFrom) {
    std::string output;
    ASSERT_EQ(Import(output), 0) << output;
    EXPECT_NE(output.find("info: Google Sheets data downloaded and parsed successfully.\n"), std::string::npos);
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
    EXPECT_EQ(service.Calls().size(), 3u);
    std::string written = TempDir::Read(dir / "content" / "Config.json");
    for (const std::string& secret : Secrets()) {
        EXPECT_EQ(output.find(secret), std::string::npos) << secret;
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }

    // The game boots from the written asset, with no error line, and reads the imported row.
    eng::Resources::SetContentDirectory((dir / "content").string());
    // Starts capturing before the player exists, so errors logged while it boots are counted too.
    eng::LogCapture log;
    PlayerOptions options;
    options.frames = 240;
    HeadlessPlayer player(options);
    while (player.Step()) {
    }
    auto* config = player.engine().ProjectContainer()->Resolve<Config>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->EquipmentData().at("Sword_1").DisplayedName, "Imported Sword");
    EXPECT_EQ(config->EquipmentData().size(), 27u);
    // Quits before the count, so that errors logged during shutdown also fail the test.
    player.Quit();
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0) << log.Texts(eng::LogLevel::Error).front();
}

TEST_F(ConfigImportCommand, FailedImportLeavesTheAssetAsItWas) {
    // Only the drop range fails, so the import has to give up as a whole even though the equipment
    // range has its normal reply.
    service.SetReply("LevelDrop!A2:E200", {500, R"({"error": {"code": 500, "message": "Internal error encountered.", "status": "INTERNAL"}})", 0});
    const std::string before = TempDir::Read(dir / "content" / "Config.json");
    std::string output;
    EXPECT_EQ(Import(output), 1);
    EXPECT_NE(output.find("error: Error reading Google Sheets: LevelDrop!A2:E200: HTTP 500 INTERNAL: Internal error "
                          "encountered.\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("parsed successfully"), std::string::npos);
    EXPECT_EQ(TempDir::Read(dir / "content" / "Config.json"), before);
}

}  // namespace
