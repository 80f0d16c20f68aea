#pragma once

#include "Config/ConfigPages.h"
#include "Config/ServiceAccountCredential.h"
#include "Config/SheetsImportSettings.h"
#include "engine/net/HttpClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The answer to one read of a range: the rows, or the reason there are none.
struct SheetValues {
    std::string Error;  // empty on success
    SheetRows Rows;
};

// A client of the spreadsheet service's REST interface for one service account: it trades the
// account's signed assertion for an access token at the token endpoint, then reads the values
// of ranges with it. Requests go through the process's web client and never block; one read is
// outstanding at a time. The key, the assertion and the token never appear in an error.
class SheetsService {
public:
    using Done = std::function<void(const SheetValues&)>;
    static constexpr const char* SCOPE = "https://www.googleapis.com/auth/spreadsheets.readonly";

    SheetsService(std::unique_ptr<ServiceAccountCredential> credential, SheetsImportSettings settings);
    ~SheetsService();
    SheetsService(const SheetsService&) = delete;
    SheetsService& operator=(const SheetsService&) = delete;

    // Reads the values of `range` (A1 notation) of the spreadsheet `spreadsheetId`; `done` runs
    // from a later frame. A token is fetched first when none is held or it is about to expire.
    // Replaces a read still outstanding, whose `done` then never runs.
    void GetValues(const std::string& spreadsheetId, const std::string& range, Done done);
    // Drops the outstanding read; its `done` never runs.
    void Cancel();

private:
    void RequestToken();
    void TokenArrived(const eng::HttpResponse& response);
    void RequestValues();
    void ValuesArrived(const eng::HttpResponse& response);
    void Finish(SheetValues values);
    // The service's own text, fit for a log line, with any secret this client sent taken out.
    std::string ServiceText(std::string_view text) const;
    eng::HttpRequest BaseRequest() const;

    std::unique_ptr<ServiceAccountCredential> _credential;
    SheetsImportSettings _settings;
    std::string _accessToken;
    std::string _assertion;         // of the token request under way, or empty
    std::int64_t _tokenExpiry = 0;  // seconds since the epoch
    std::string _spreadsheetId;
    std::string _range;
    Done _done;
    uint64_t _request = 0;  // the web request under way, or 0
};
