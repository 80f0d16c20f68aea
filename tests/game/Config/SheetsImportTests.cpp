#include "Config/Config.h"
#include "Config/SheetsImportSettings.h"
#include "engine/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/EquipmentRows.h"
#include "support/FakeSheetsService.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

// The spreadsheet import against the service played on a loopback server.
namespace {

using eng::LogLevel;

constexpr const char* EQUIPMENT = "Equipment!A2:J100";
constexpr const char* LEVEL_DROP = "LevelDrop!A2:E200";
constexpr const char* SUCCESS = "Google Sheets data downloaded and parsed successfully.";

const SheetRows EQUIPMENT_ROWS = {
    {"EmptyHand", "ArmR/ArmL", "1", "Bare Hand", "0", "MeleeDamage", "2", "", "", "0"},
    {"Sword", "ArmR/ArmL", "1", "Rusty Sword", "2", "MeleeDamage", "5", "AttackSpeed", "0.1", "5"},
    {"Mace", "ArmR", "2", "Iron Mace", "3", "MeleeDamage", "9", "", "", "12"},
    {"BodyArmor", "Body", "1", "Leather", "2", "Health", "120", "Health", "150", "7"},
};
const SheetRows DROP_ROWS = {{"1", "1", "Ordinary", "Sword", "1"}, {"3", "2", "Rare", "Mace", "2"}};

class SheetsImportTest : public EngineTest {
protected:
    SheetsImportTest() {
        service.SetRows(EQUIPMENT, EQUIPMENT_ROWS);
        service.SetRows(LEVEL_DROP, DROP_ROWS);
        // The tables the import replaces.
        config.SetEquipmentData(MakeTable({MakeRow(EquipmentType::Axe, 1, 2)}));
        config.SetLevelDropData({{9, 9, PoolType::Rare, EquipmentType::Axe, 1}});
    }

    // Starts the import and runs frames until it ends; returns the frames run.
    int Import(const SheetsImportSettings& settings) {
        config.DownloadRemoteSheetsData(settings);
        return RunToEnd();
    }
    int Import() { return Import(service.Settings(dir / "credentials")); }

    int RunToEnd() {
        int frames = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (config.IsDownloadingRemoteSheetsData() && std::chrono::steady_clock::now() < deadline) {
            E().Step();
            eng::Http().Wait(5);
            ++frames;
        }
        EXPECT_FALSE(config.IsDownloadingRemoteSheetsData()) << "the import did not end";
        return frames;
    }

    bool TablesUnchanged() const {
        return config.EquipmentData().size() == 1 && config.EquipmentData().count("Axe_1") == 1 &&
               config.LevelDropData().size() == 1 && config.LevelDropData()[0].LevelIndex == 9;
    }
    bool EquipmentImported() const { return config.EquipmentData().count("Mace_2") == 1; }

    // Neither the key file, its private key, an assertion nor the token is in any log line.
    void ExpectNoSecretLogged() const {
        std::vector<std::string> secrets = {FakeSheetsService::ACCESS_TOKEN, "BEGIN PRIVATE KEY"};
        for (EVP_PKEY* key : {FakeSheetsService::AccountKey(), FakeSheetsService::OtherKey()}) {
            std::string pem = loopback::ToPem(key, true);
            secrets.push_back(pem.substr(pem.find('\n') + 1, 40));  // a piece of the key's body
        }
        for (const std::string& assertion : service.Assertions()) {
            secrets.push_back(assertion);
            secrets.push_back(assertion.substr(assertion.rfind('.') + 1));  // the signature alone
        }
        for (const eng::LogLine& line : log.Lines())
            for (const std::string& secret : secrets)
                EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }

    std::vector<std::string> Errors() const { return log.Texts(LogLevel::Error); }

    TempDir dir;
    FakeSheetsService service;
    Config config;
};

std::vector<std::pair<StatsType, float>> StatList(const EquipmentConfigData& row) {
    std::vector<std::pair<StatsType, float>> out;
    for (auto& [type, value] : row.Stats->StatsDictionary()) out.emplace_back(type, value.Value());
    return out;
}

TEST_F(SheetsImportTest, CompleteImportFillsBothTablesAndWritesTheSuccessLineOnce) {
    config.DownloadRemoteSheetsData(service.Settings(dir / "credentials"));
    // It returned at once: nothing is sent before the frames run.
    EXPECT_TRUE(config.IsDownloadingRemoteSheetsData());
    EXPECT_TRUE(service.Calls().empty());
    RunToEnd();

    EXPECT_EQ(service.Calls(),
              (std::vector<std::string>{"POST /token", std::string("GET ") + EQUIPMENT, std::string("GET ") + LEVEL_DROP}));
    EXPECT_EQ(service.TokenRefusal(), "");  // the assertion's signature and claims checked out
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Errors().front();
    int successLines = 0;
    for (auto& line : log.Lines()) successLines += line.text == SUCCESS && line.level == LogLevel::Info;
    EXPECT_EQ(successLines, 1);
    for (auto& request : service.Requests()) EXPECT_EQ(request.headers["user-agent"], "Torvane Config Import");

    // One entry per row, keyed by the row's id, in the page's order.
    std::vector<std::string> ids;
    for (auto& [id, row] : config.EquipmentData()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"EmptyHand_1", "Sword_1", "Mace_2", "BodyArmor_1"}));
    const EquipmentConfigData& sword = config.EquipmentData().at("Sword_1");
    EXPECT_EQ(*sword.EquipmentSlots, (std::vector<EquipmentSlot>{EquipmentSlot::ArmR, EquipmentSlot::ArmL}));
    EXPECT_EQ(sword.DisplayedName, "Rusty Sword");
    EXPECT_EQ(sword.PointsForMerge, 2);
    EXPECT_EQ(sword.PowerScore, 5);
    EXPECT_EQ(sword.Stats->GetStat(StatsType::AttackSpeed)->Value(), 0.1f);
    const EquipmentConfigData& mace = config.EquipmentData().at("Mace_2");
    EXPECT_EQ(*mace.EquipmentSlots, std::vector<EquipmentSlot>{EquipmentSlot::ArmR});
    // One stat pair: that stat set, every other at 0, in the table's usual order.
    EXPECT_EQ(StatList(mace), (std::vector<std::pair<StatsType, float>>{{StatsType::MeleeDamage, 9.0f},
                                                                        {StatsType::RangeDamage, 0.0f},
                                                                        {StatsType::Armor, 0.0f},
                                                                        {StatsType::Health, 0.0f},
                                                                        {StatsType::AttackSpeed, 0.0f}}));
    // The second pair names the same stat: its value wins.
    EXPECT_EQ(config.EquipmentData().at("BodyArmor_1").Stats->GetStat(StatsType::Health)->Value(), 150.0f);

    ASSERT_EQ(config.LevelDropData().size(), 2u);
    const LevelDropData& drop = config.LevelDropData()[1];
    EXPECT_EQ(drop.LevelIndex, 3);
    EXPECT_EQ(drop.StageIndex, 2);
    EXPECT_EQ(drop.PoolType, PoolType::Rare);
    EXPECT_EQ(drop.EquipmentType, EquipmentType::Mace);
    EXPECT_EQ(drop.EquipmentLevel, 2);
    ExpectNoSecretLogged();
}

TEST_F(SheetsImportTest, ProblemsFoundBeforeAnyRequestEndTheImportWithOneLine) {
    struct Case {
        const char* name;
        std::string credential;  // empty: no key file
        std::string line;
        bool noSpreadsheetId = false;
    };
    const std::string folder = (dir / "credentials").string();
    auto key = [&](const char* member, const char* value) {
        auto json = nlohmann::json::parse(service.CredentialJson());
        json[member] = value;
        return json.dump();
    };
    const Case cases[] = {
        {"no key file", "",
         "Error loading google credential file: cannot open " + folder + "/sheets-key.json: No such file or directory"},
        {"not JSON", R"({"type": "service_account", "private_key": "SECRET-MARK)",
         "Error loading google credential file: the file is not a JSON object"},
        {"another kind of key", key("type", "authorized_user"),
         "Error loading google credential file: the file is not a service-account key (its \"type\" is not "
         "\"service_account\")"},
        {"no account", key("client_email", ""), "Error loading google credential file: the file has no \"client_email\""},
        {"no key", key("private_key", ""), "Error loading google credential file: the file has no \"private_key\""},
        {"a key that is not PEM", key("private_key", "-----BEGIN PRIVATE KEY-----\nSECRET-MARK\n-----END PRIVATE KEY-----\n"),
         "Error loading google credential file: its \"private_key\" is not an unencrypted PEM private key"},
        {"no spreadsheet", service.CredentialJson(), "Error reading Google Sheets: no spreadsheet id is set", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        std::filesystem::remove_all(dir / "credentials");
        SheetsImportSettings settings = service.Settings(dir / "credentials", c.credential);
        if (c.noSpreadsheetId) settings.SpreadsheetId.clear();
        config.DownloadRemoteSheetsData(settings);
        EXPECT_FALSE(config.IsDownloadingRemoteSheetsData());
        RunToEnd();
        EXPECT_EQ(Errors(), std::vector<std::string>{c.line});
        EXPECT_FALSE(log.Contains(SUCCESS));
        EXPECT_FALSE(log.Contains("SECRET-MARK"));
        EXPECT_TRUE(TablesUnchanged());
    }
    EXPECT_TRUE(service.Calls().empty());
}

TEST_F(SheetsImportTest, RefusedTokenEndsTheImportBeforeAnyPage) {
    Import(service.Settings(dir / "credentials", service.CredentialJson(FakeSheetsService::OtherKey())));
    EXPECT_EQ(service.Calls(), std::vector<std::string>{"POST /token"});
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error reading Google Sheets: the access token was refused: HTTP 400 "
                                                 "invalid_grant: Invalid JWT Signature."});
    EXPECT_TRUE(TablesUnchanged());
    ExpectNoSecretLogged();
}

TEST_F(SheetsImportTest, FailedPageRequestKeepsThatPageAndTheLaterOnes) {
    struct Case {
        const char* failingRange;
        loopback::Reply reply;
        std::string line;
        bool equipmentImported;
    };
    const Case cases[] = {
        {LEVEL_DROP,
         {403, R"({"error": {"code": 403, "message": "The caller does not have permission", "status": "PERMISSION_DENIED"}})", 0},
         "Error reading Google Sheets: LevelDrop!A2:E200: HTTP 403 PERMISSION_DENIED: The caller does not have permission",
         true},
        {EQUIPMENT,
         {404, R"({"error": {"code": 404, "message": "Requested entity was not found.", "status": "NOT_FOUND"}})", 0},
         "Error reading Google Sheets: Equipment!A2:J100: HTTP 404 NOT_FOUND: Requested entity was not found.", false},
        {EQUIPMENT, {502, "Bad Gateway\n<html>", 0}, "Error reading Google Sheets: Equipment!A2:J100: HTTP 502: Bad Gateway <html>",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FakeSheetsService fresh;
        fresh.SetRows(EQUIPMENT, EQUIPMENT_ROWS);
        fresh.SetRows(LEVEL_DROP, DROP_ROWS);
        fresh.SetReply(c.failingRange, c.reply);
        config.SetEquipmentData(MakeTable({MakeRow(EquipmentType::Axe, 1, 2)}));
        log.Clear();
        Import(fresh.Settings(dir / "credentials"));
        EXPECT_EQ(Errors(), std::vector<std::string>{c.line});
        EXPECT_FALSE(log.Contains(SUCCESS));
        EXPECT_EQ(EquipmentImported(), c.equipmentImported);
        EXPECT_EQ(config.LevelDropData()[0].LevelIndex, 9);  // the drop page kept its table
        // Nothing is requested after the failing page.
        EXPECT_EQ(fresh.Calls().back(), std::string("GET ") + c.failingRange);
    }
}

TEST_F(SheetsImportTest, SlowAnswerTimesOutWhileTheFramesGoOn) {
    service.SetReply(LEVEL_DROP, {200, "{}", 3000});
    SheetsImportSettings settings = service.Settings(dir / "credentials");
    settings.RequestTimeout = 0.25f;
    int frames = Import(settings);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("Error reading Google Sheets: LevelDrop!A2:E200: Timeout was reached", 0), 0u)
        << Errors()[0];
    EXPECT_TRUE(EquipmentImported());
    // The quarter second of waiting was spread over many frames: none of them waited for the answer.
    EXPECT_GE(frames, 10);
}

TEST_F(SheetsImportTest, MalformedAnswerFailsItsPage) {
    struct Case {
        std::string body;
        std::string reason;
    };
    const Case cases[] = {
        {"<html>not json</html>", "the answer is not a JSON object"},
        {R"({"range": "Equipment!A2:J100", "majorDimension": "ROWS"})", "the answer holds no rows"},
        {R"({"values": []})", "the answer holds no rows"},
        {R"({"values": "Sword"})", "the answer's rows are not lists of text"},
        {R"({"values": [["Sword", 5]]})", "the answer's rows are not lists of text"},
        {R"({"values": [{"A": "Sword"}]})", "the answer's rows are not lists of text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        service.SetReply(EQUIPMENT, {200, c.body, 0});
        log.Clear();
        Import();
        EXPECT_EQ(Errors(), std::vector<std::string>{"Error reading Google Sheets: Equipment!A2:J100: " + c.reason});
        EXPECT_TRUE(TablesUnchanged());
    }
}

TEST_F(SheetsImportTest, UnreachableOrUntrustedServiceFailsTheTokenRequest) {
    int closedPort = 0;
    {
        loopback::Server probe([](const loopback::Exchange&) { return loopback::Reply{}; });
        closedPort = probe.Port();
    }
    struct Case {
        const char* name;
        std::function<void(SheetsImportSettings&)> change;
        std::string start;  // of the reason
    };
    const Case cases[] = {
        {"nothing listens", [&](auto& s) { s.TokenUrl = "https://127.0.0.1:" + std::to_string(closedPort) + "/token"; },
         "Couldn't connect to server"},
        {"certificate not trusted", [](auto& s) { s.CaFile.clear(); }, "SSL peer certificate or SSH remote key was not OK"},
        {"plain http", [](auto& s) { s.TokenUrl = "http://127.0.0.1:1/token"; }, "Unsupported protocol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetsImportSettings settings = service.Settings(dir / "credentials");
        c.change(settings);
        log.Clear();
        Import(settings);
        ASSERT_EQ(Errors().size(), 1u);
        std::string expected = "Error reading Google Sheets: the access token request failed: " + c.start;
        EXPECT_EQ(Errors()[0].rfind(expected, 0), 0u) << Errors()[0];
        EXPECT_TRUE(TablesUnchanged());
        ExpectNoSecretLogged();
    }
    EXPECT_TRUE(service.Calls().empty());
}

TEST_F(SheetsImportTest, BadCellFailsItsPageWithOneLineAndStopsTheImport) {
    SheetRows rows = EQUIPMENT_ROWS;
    rows[1][2] = "1,5";
    service.SetRows(EQUIPMENT, rows);
    Import();
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Error parsing Google Sheets page Equipment, row 3, column C: \"1,5\" is not a whole number."});
    EXPECT_TRUE(TablesUnchanged());
    EXPECT_EQ(service.Calls().back(), std::string("GET ") + EQUIPMENT);
    EXPECT_FALSE(log.Contains(SUCCESS));

    // A bad drop row after a good equipment page: the equipment stays imported.
    service.SetRows(EQUIPMENT, EQUIPMENT_ROWS);
    service.SetRows(LEVEL_DROP, {{"1", "1", "Ordinary", "Sword", "1"}, {"1", "2", "Rare", "Axe", "3"}});
    log.Clear();
    Import();
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Error parsing Google Sheets page LevelDrop, row 3, column D: no Equipment row for Axe_3."});
    EXPECT_TRUE(EquipmentImported());
    EXPECT_EQ(config.LevelDropData()[0].LevelIndex, 9);
}

TEST_F(SheetsImportTest, SecondStartWhileRunningIsIgnored) {
    SheetsImportSettings settings = service.Settings(dir / "credentials");
    config.DownloadRemoteSheetsData(settings);
    config.DownloadRemoteSheetsData(settings);
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"The spreadsheet import is already running."});
    RunToEnd();
    EXPECT_EQ(service.Calls().size(), 3u);
    EXPECT_TRUE(log.Contains(SUCCESS));
    // Once ended, it may run again.
    Import(settings);
    EXPECT_EQ(service.Calls().size(), 6u);
}

TEST_F(SheetsImportTest, ConfigDestroyedMidImportDropsTheRequest) {
    service.SetReply(EQUIPMENT, {200, "{}", 1000});
    auto doomed = std::make_unique<Config>();
    doomed->DownloadRemoteSheetsData(service.Settings(dir / "credentials"));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (service.Calls().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        E().Step();
        eng::Http().Wait(5);
    }
    doomed.reset();
    EXPECT_EQ(eng::Http().Pending(), 0u);
    E().RunFrames(3);
    EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
