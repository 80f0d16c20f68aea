/*
 * Drives one import from the key file to the last page, one request at a time. Start loads the
 * credential, creates the service and calls RequestPage; the answer reaches PageArrived, which
 * passes the rows to the Config, advances `_page` and calls RequestPage again. `_page` therefore
 * tells both which range to ask for and which page an answer belongs to. Success and failure both
 * finish through End, which clears the running flag.
 */
#include "Config/SheetsImport.h"

#include "Config/Config.h"
#include "Config/ServiceAccountCredential.h"
#include "Config/SheetsService.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <openssl/crypto.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The key file's text, or none with the reason.
std::optional<std::string> ReadCredentialFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace

SheetsImport::SheetsImport(Config& config, SheetsImportSettings settings)
    : _config(config), _settings(std::move(settings)) {}

// Defined here because destroying `_service` needs the complete SheetsService type, which the
// header only declares.
SheetsImport::~SheetsImport() = default;

void SheetsImport::Start() {
    // Both ranges start at row 2, below the headings. Rows past 100 and 200 are not requested, so
    // a longer page needs a larger range here.
    _pages = {{ConfigPages::Equipment, "Equipment!A2:J100"}, {ConfigPages::LevelDrop, "LevelDrop!A2:E200"}};
    _page = 0;
    _running = true;

    std::string error;
    auto text = ReadCredentialFile(_settings.CredentialsFolder / _settings.CredentialsFileName, error);
    std::unique_ptr<ServiceAccountCredential> credential;
    if (text) {
        credential = ServiceAccountCredential::FromJson(*text, error);
        // Wipes the raw file text, whether or not the credential was accepted.
        OPENSSL_cleanse(text->data(), text->size());
    }
    // Covers an unreadable file and a rejected key alike; `error` holds the reason of whichever
    // step failed.
    if (!credential) {
        eng::Log::Error("Error loading google credential file: " + error);
        End();
        return;
    }
    _service = std::make_unique<SheetsService>(std::move(credential), _settings);
    RequestPage();
}

void SheetsImport::RequestPage() {
    if (_page == _pages.size()) {
        eng::Log::Info(SUCCESS_LINE);
        End();
        return;
    }
    if (_settings.SpreadsheetId.empty()) {
        eng::Log::Error("Error reading Google Sheets: no spreadsheet id is set");
        End();
        return;
    }
    // The callback holds a plain `this`, so it must not run once this object is destroyed.
    _service->GetValues(_settings.SpreadsheetId, _pages[_page].second, [this](const SheetValues& values) {
        // An unexpected error is logged by the engine's guard and ends the import like any failure.
        if (!eng::Guarded("spreadsheet import", [&] { PageArrived(values); })) End();
    });
}

void SheetsImport::PageArrived(const SheetValues& values) {
    if (!values.Error.empty()) {
        eng::Log::Error("Error reading Google Sheets: " + values.Error);
        End();
        return;
    }
    // A refused page ends the run before `_page` advances, so later pages are not requested.
    if (!_config.ParseData(_pages[_page].first, values.Rows)) {
        End();
        return;
    }
    ++_page;
    RequestPage();
}

void SheetsImport::End() { _running = false; }
