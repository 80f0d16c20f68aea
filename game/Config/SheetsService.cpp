/*
 * Reads ranges of a spreadsheet over HTTP for one service account, as a chain of callbacks.
 * GetValues goes straight to RequestValues while the held token is fresh, or else through
 * RequestToken and TokenArrived first. Both answers end in Finish, which hands the rows or an
 * error text to the stored completion. Error texts that quote the service or the web client go
 * through ServiceText, which needs the token and assertion still in the members to find them.
 */
#include "Config/SheetsService.h"

#include "Config/LogSafeText.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <utility>

namespace {

using Json = nlohmann::json;

// The OAuth grant type for trading a signed JWT for an access token.
constexpr const char* JWT_BEARER_GRANT = "urn:ietf:params:oauth:grant-type:jwt-bearer";
// A token this close to its expiry is renewed before the next read.
constexpr std::int64_t TOKEN_MARGIN = 60;

// Whole seconds since the epoch on the wall clock, the same scale as the token's expiry.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Rounds to the nearest millisecond: 2.5 seconds gives 2500.
long Milliseconds(float seconds) { return std::lround(static_cast<double>(seconds) * 1000.0); }

// The pointer leads into `json`, so it holds only while that value lives unchanged. A failed
// parse, a missing key and a member that is not text all give null.
const std::string* StringMember(const Json& json, const char* key) {
    if (!json.is_object()) return nullptr;
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

void ReplaceAll(std::string& text, std::string_view secret) {
    // An empty secret would match everywhere and the loop would never end. Very short pieces are
    // left alone too, as they could match ordinary words.
    if (secret.size() < 8) return;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), "[secret]");
}

}  // namespace

SheetsService::SheetsService(std::unique_ptr<ServiceAccountCredential> credential, SheetsImportSettings settings)
    : _credential(std::move(credential)), _settings(std::move(settings)) {}

// The web callbacks capture `this`, so an outstanding request must not outlive the object.
SheetsService::~SheetsService() { Cancel(); }

void SheetsService::Cancel() {
    if (_request) eng::Http().Cancel(_request);
    _request = 0;
    _done = nullptr;
    _assertion.clear();
}

void SheetsService::GetValues(const std::string& spreadsheetId, const std::string& range, Done done) {
    // The previous read goes first, so that its answer cannot arrive and complete the new one.
    Cancel();
    _spreadsheetId = spreadsheetId;
    _range = range;
    _done = std::move(done);
    // With an expiry of 1000, a read at 939 uses the held token and a read at 940 renews it.
    if (_accessToken.empty() || Now() + TOKEN_MARGIN >= _tokenExpiry)
        RequestToken();
    else
        RequestValues();
}

eng::HttpRequest SheetsService::BaseRequest() const {
    eng::HttpRequest r;
    r.userAgent = _settings.ApplicationName;
    r.caFile = _settings.CaFile;
    r.connectTimeoutMs = Milliseconds(_settings.ConnectTimeout);
    r.timeoutMs = Milliseconds(_settings.RequestTimeout);
    return r;
}

void SheetsService::RequestToken() {
    // The old token goes before the new one is asked for, so a failed renewal leaves none and the
    // next read starts here again.
    _accessToken.clear();
    // Kept in a member until the answer is handled, so that ServiceText can cut it out of an error
    // that echoes it.
    _assertion = _credential->SignedAssertion(SCOPE, _settings.TokenUrl, Now());
    if (_assertion.empty()) {
        Finish({"the access token request could not be signed", {}});
        return;
    }
    eng::HttpRequest r = BaseRequest();
    r.method = "POST";
    r.url = _settings.TokenUrl;
    r.headers = {"Content-Type: application/x-www-form-urlencoded", "Accept: application/json"};
    r.body = "grant_type=" + eng::UrlEncode(JWT_BEARER_GRANT) + "&assertion=" + eng::UrlEncode(_assertion);
    _request = eng::Http().Send(std::move(r), [this](const eng::HttpResponse& response) { TokenArrived(response); });
}

void SheetsService::TokenArrived(const eng::HttpResponse& response) {
    _request = 0;
    if (!response.error.empty()) {
        Finish({"the access token request failed: " + ServiceText(response.error), {}});
        return;
    }
    // Parsing without exceptions: a body that is not JSON gives a discarded value, in which
    // StringMember finds nothing.
    Json json = Json::parse(response.body, nullptr, false);
    if (response.status != 200) {
        // {"error": "invalid_grant", "error_description": "..."}
        std::string text = "the access token was refused: HTTP " + std::to_string(response.status);
        const std::string* code = StringMember(json, "error");
        const std::string* description = StringMember(json, "error_description");
        if (code) text += " " + ServiceText(*code);
        if (description) text += ": " + ServiceText(*description);
        // An answer without the expected fields, such as a proxy's HTML page, is quoted as it
        // came.
        if (!code && !description && !response.body.empty()) text += ": " + ServiceText(response.body);
        Finish({std::move(text), {}});
        return;
    }
    const std::string* token = StringMember(json, "access_token");
    if (!token || token->empty()) {
        Finish({"the access token answer holds no token", {}});
        return;
    }
    _accessToken = *token;
    // `json` is known to be an object here, since StringMember found the token in it.
    auto expires = json.find("expires_in");
    // Without a lifetime the token counts as expiring now: it serves the read under way, and the
    // next read fetches another.
    _tokenExpiry = Now() + (expires != json.end() && expires->is_number() ? expires->get<std::int64_t>() : 0);
    _assertion.clear();
    RequestValues();
}

void SheetsService::RequestValues() {
    eng::HttpRequest r = BaseRequest();
    // Both parts are encoded, since a page name or range may hold characters with a meaning of
    // their own in a URL.
    r.url = _settings.SheetsBaseUrl + "/v4/spreadsheets/" + eng::UrlEncode(_spreadsheetId) + "/values/" +
            eng::UrlEncode(_range);
    r.headers = {"Authorization: Bearer " + _accessToken, "Accept: application/json"};
    _request = eng::Http().Send(std::move(r), [this](const eng::HttpResponse& response) { ValuesArrived(response); });
}

void SheetsService::ValuesArrived(const eng::HttpResponse& response) {
    _request = 0;
    // Errors start with the range, which tells the reader which page failed.
    std::string where = _range + ": ";
    if (!response.error.empty()) {
        Finish({where + ServiceText(response.error), {}});
        return;
    }
    Json json = Json::parse(response.body, nullptr, false);
    if (response.status != 200) {
        // {"error": {"code": 404, "message": "...", "status": "NOT_FOUND"}}
        std::string text = where + "HTTP " + std::to_string(response.status);
        const Json* error = json.is_object() && json.contains("error") ? &json["error"] : nullptr;
        const std::string* status = error ? StringMember(*error, "status") : nullptr;
        const std::string* message = error ? StringMember(*error, "message") : nullptr;
        if (status) text += " " + ServiceText(*status);
        if (message) text += ": " + ServiceText(*message);
        if (!status && !message && !response.body.empty()) text += ": " + ServiceText(response.body);
        Finish({std::move(text), {}});
        return;
    }
    if (json.is_discarded() || !json.is_object()) {
        Finish({where + "the answer is not a JSON object", {}});
        return;
    }
    // The service leaves "values" out for a range with nothing in it.
    auto values = json.find("values");
    // An empty range is reported as an error, so a success holds at least one row.
    if (values == json.end() || (values->is_array() && values->empty())) {
        Finish({where + "the answer holds no rows", {}});
        return;
    }
    SheetValues result;
    bool wellFormed = values->is_array();
    // The flag is tested inside the loop because "values" may be something other than an array;
    // the first pass then leaves at once.
    for (auto& row : *values) {
        if (!wellFormed) break;
        if (!row.is_array()) {
            wellFormed = false;
            break;
        }
        auto& cells = result.Rows.emplace_back();
        for (auto& cell : row) {
            // A number or a null among the cells fails the whole read. Rows may differ in length
            // and are kept as they are.
            if (!cell.is_string()) {
                wellFormed = false;
                break;
            }
            cells.push_back(cell.get<std::string>());
        }
    }
    if (!wellFormed) {
        Finish({where + "the answer's rows are not lists of text", {}});
        return;
    }
    Finish(std::move(result));
}

void SheetsService::Finish(SheetValues values) {
    // The completion may start the next read, which sets a new one.
    Done done = std::move(_done);
    _done = nullptr;
    // The error text is already built when this runs, so the assertion is no longer needed for
    // cleaning it.
    _assertion.clear();
    // Runs from a local copy, and no member is touched afterwards.
    if (done) done(values);
}

std::string SheetsService::ServiceText(std::string_view text) const {
    std::string out(text);
    ReplaceAll(out, _accessToken);
    ReplaceAll(out, _assertion);
    // Each part of the assertion on its own too: the signature alone would do harm.
    std::string_view assertion = _assertion;
    // For "aaa.bbb.ccc" the passes take "aaa", "bbb" and then "ccc", where no dot is left and the
    // loop stops.
    for (auto dot = assertion.find('.'); !assertion.empty(); dot = assertion.find('.')) {
        ReplaceAll(out, assertion.substr(0, dot));
        if (dot == std::string_view::npos) break;
        assertion.remove_prefix(dot + 1);
    }
    // Comes last: changing the text earlier could keep a secret from matching.
    return LogSafeText(out);
}
