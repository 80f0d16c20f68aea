/*
 * Imports the spreadsheet tables into the configuration asset and replaces the target file after
 * two checks: the success line appeared in the log, and the dumped text loads again with no error
 * line. The constructor binds the flags straight to fields of the command, so the object has to
 * outlive the parse, and Run reads those fields afterwards. The download advances with engine
 * frames and reports its outcome through the log, which is why Run listens with sinks. A failure
 * on the way returns 1 and leaves the target file as it was.
 */
#include "SheetsImportCommand.h"

#include "Config/Config.h"
#include "Config/SheetsImport.h"
#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace {

// Temporary file, flush, rename: a failed write never leaves half an asset.
bool WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::filesystem::path temporary = path;
    // The temporary sits beside the target, so the rename stays within one folder, and the process
    // id keeps two runs apart: Config.json becomes Config.json.tmp-4321 in process 4321.
    temporary += ".tmp-" + std::to_string(::getpid());
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes the buffered text out now, so that a full disk shows in the check below; left to
        // the destructor, the failure would go unnoticed.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary);
        return false;
    }
    return true;
}

// Counts the error lines written while alive.
class ErrorCounter {
public:
    // The sink holds this object's address, so the counter has to stay where it was built until
    // its destructor removes the sink.
    ErrorCounter()
        : _token(eng::Log::AddSink([this](const eng::LogLine& line) { _errors += line.level == eng::LogLevel::Error; })) {}
    ~ErrorCounter() { eng::Log::RemoveSink(_token); }
    int Errors() const { return _errors; }

private:
    // Declared before _token so that it is zero before the sink is registered.
    int _errors = 0;
    int _token;
};

}  // namespace

// The settings start from the shipped values, so a flag left out keeps its shipped value, and the
// defaults captured for the help text are those values too.
SheetsImportCommand::SheetsImportCommand(CLI::App& app) : _settings(Config::ShippedSheetsSettings()) {
    _credentialsFolder = _settings.CredentialsFolder.string();
    _command = app.add_subcommand("import-sheets",
                                  "Import the equipment and drop tables from the spreadsheet into the configuration asset");
    _command->add_option("--out", _out, "The asset file to write (default: Config.json of the content)");
    _command->add_option("--spreadsheet-id", _settings.SpreadsheetId, "The spreadsheet to read")
        ->capture_default_str();
    _command->add_option("--credentials-dir", _credentialsFolder, "Folder of the service-account key file")
        ->capture_default_str();
    _command->add_option("--credentials-file", _settings.CredentialsFileName, "The key file's name in that folder")
        ->capture_default_str();
    _command->add_option("--application-name", _settings.ApplicationName, "Names the client to the service")
        ->capture_default_str();
    _command->add_option("--sheets-url", _settings.SheetsBaseUrl, "Base address of the spreadsheet service")
        ->capture_default_str();
    _command->add_option("--token-url", _settings.TokenUrl, "The token endpoint")->capture_default_str();
    _command->add_option("--ca-file", _settings.CaFile, "Certificates to trust instead of the system's");
    _command->add_option("--connect-timeout", _settings.ConnectTimeout, "Seconds to connect")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    _command->add_option("--timeout", _settings.RequestTimeout, "Seconds for one request")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
}

bool SheetsImportCommand::Chosen() const { return _command->parsed(); }

int SheetsImportCommand::Run() {
    // The flag is bound to a string while the settings hold a path; the parsed text reaches them
    // here.
    _settings.CredentialsFolder = _credentialsFolder;
    std::filesystem::path out =
        _out.empty() ? std::filesystem::path(eng::Resources::ContentDirectory()) / "Config.json" : std::filesystem::path(_out);

    eng::Engine engine;
    RegisterGameContent();
    std::unique_ptr<Config> config = Config::Load();
    // The JSON document is needed beside the parsed config: the imported tables are written into
    // it and the whole is dumped.
    auto asset = eng::Resources::LoadJson("Config");
    if (!config || !asset) return 1;

    bool succeeded = false;
    // Added before the download starts so that the line cannot be missed. Level and text must both
    // match exactly.
    int sink = eng::Log::AddSink([&succeeded](const eng::LogLine& line) {
        if (line.level == eng::LogLevel::Info && line.text == SheetsImport::SUCCESS_LINE) succeeded = true;
    });
    config->DownloadRemoteSheetsData(_settings);
    // Frames run as the network allows: between two of them the loop sleeps until a transfer
    // has something to do, or one frame step.
    const int frameMs = std::max(1, static_cast<int>(std::lround(engine.time().frameStep * 1000.0f)));
    // The loop ends when the download is over, whether it worked or failed, so the flag set by the
    // sink decides afterwards. A frame step of 1/60 s gives waits of up to 17 ms (16.67 rounded).
    while (config->IsDownloadingRemoteSheetsData()) {
        engine.Step();
        eng::Http().Wait(frameMs);
    }
    eng::Log::RemoveSink(sink);
    if (!succeeded) {
        eng::LogError("Config import: nothing written; {0} is left as it was.", out.string());
        return 1;
    }

    config->WriteTablesTo(*asset);
    // The same string is checked and then written, so the file holds exactly what passed the
    // check.
    std::string text = Config::DumpAsset(*asset);
    {
        // The next boot must read the new tables without an error line.
        ErrorCounter counter;
        // The parsed result is dropped; what counts is the error lines logged while it is built.
        // Warnings do not stop the import.
        Config::FromJson(nlohmann::ordered_json::parse(text));
        if (counter.Errors() > 0) {
            eng::LogError("Config import: the imported tables do not load cleanly; {0} is left as it was.",
                          out.string());
            return 1;
        }
    }
    std::string error;
    if (!WriteAtomically(out, text, error)) {
        eng::LogError("Config import: {0}.", error);
        return 1;
    }
    eng::LogInfo("Config import: wrote {0}.", out.string());
    return 0;
}
