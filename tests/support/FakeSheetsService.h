#pragma once

#include "Config/ConfigPages.h"
#include "Config/SheetsImportSettings.h"
#include "Config/SheetsService.h"
#include "support/LoopbackHttps.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The spreadsheet service played on a loopback server. Its token endpoint takes the JWT bearer
// grant only when the assertion's RS256 signature checks out with the service account's public key
// and its claims are right; its values endpoint serves the rows set per range, and only to a
// request that bears the token it handed out. Ranges without rows answer as the service does for
// an empty range (no "values").
class FakeSheetsService {
public:
    static constexpr const char* SPREADSHEET_ID = "sheet/42";  // the slash must travel encoded:
    static constexpr const char* SPREADSHEET_IN_PATH = "sheet%2F42";
    static constexpr const char* CLIENT_EMAIL = "importer@torvane-test.iam.gserviceaccount.com";
    static constexpr const char* ACCESS_TOKEN = "ya29.loopback-access-token-5f2c9e";

    FakeSheetsService() : _server([this](const loopback::Exchange& ex) { return Handle(ex); }) {}

    // The account's key pair, made once per process; Other is a key the service does not know.
    static EVP_PKEY* AccountKey() {
        static loopback::Key key = loopback::NewRsaKey();
        return key.get();
    }
    static EVP_PKEY* OtherKey() {
        static loopback::Key key = loopback::NewRsaKey();
        return key.get();
    }

    // The account's key file, its key `signingKey` (the account's own by default).
    std::string CredentialJson(EVP_PKEY* signingKey = nullptr) const {
        nlohmann::json json = {{"type", "service_account"},
                               {"project_id", "torvane-test"},
                               {"private_key_id", "3f1e0c9a"},
                               {"private_key", loopback::ToPem(signingKey ? signingKey : AccountKey(), true)},
                               {"client_email", CLIENT_EMAIL},
                               {"client_id", "1234567890"},
                               {"token_uri", TokenUrl()}};
        return json.dump(2);
    }

    // Writes the key file (unless `credential` is empty) and the server's certificate into `folder`;
    // the settings read them and talk to this server.
    SheetsImportSettings Settings(const std::filesystem::path& folder, const std::string& credential) const {
        std::filesystem::create_directories(folder);
        if (!credential.empty()) TempDir::Write(folder / "sheets-key.json", credential);
        TempDir::Write(folder / "loopback-ca.pem", _server.CertificatePem());
        SheetsImportSettings s;
        s.SpreadsheetId = SPREADSHEET_ID;
        s.CredentialsFolder = folder;
        s.CredentialsFileName = "sheets-key.json";
        s.SheetsBaseUrl = _server.BaseUrl();
        s.TokenUrl = TokenUrl();
        s.CaFile = (folder / "loopback-ca.pem").string();
        s.ConnectTimeout = 5.0f;
        s.RequestTimeout = 5.0f;
        return s;
    }
    SheetsImportSettings Settings(const std::filesystem::path& folder) const {
        return Settings(folder, CredentialJson());
    }

    std::string TokenUrl() const { return _server.BaseUrl() + "/token"; }

    void SetRows(const std::string& range, SheetRows rows) {
        std::lock_guard lock(_mutex);
        _rows[range] = std::move(rows);
    }
    // Answers the range with this instead of its rows.
    void SetReply(const std::string& range, loopback::Reply reply) {
        std::lock_guard lock(_mutex);
        _replies[range] = std::move(reply);
    }

    // "POST /token" or "GET <range>", one per request, in the order they arrived.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(_mutex);
        return _calls;
    }
    // Every assertion the token endpoint received.
    std::vector<std::string> Assertions() const {
        std::lock_guard lock(_mutex);
        return _assertions;
    }
    // Why the token endpoint refused the last assertion; empty when it took it.
    std::string TokenRefusal() const {
        std::lock_guard lock(_mutex);
        return _refusal;
    }
    std::vector<loopback::Exchange> Requests() const { return _server.Requests(); }

private:
    static loopback::Reply ServiceError(int code, const char* status, const char* message) {
        nlohmann::json body = {{"error", {{"code", code}, {"message", message}, {"status", status}}}};
        return {code, body.dump(), 0};
    }

    loopback::Reply Handle(const loopback::Exchange& ex) {
        std::lock_guard lock(_mutex);
        if (ex.method == "POST" && ex.path == "/token") {
            _calls.push_back("POST /token");
            return Token(ex);
        }
        const std::string prefix = std::string("/v4/spreadsheets/") + SPREADSHEET_IN_PATH + "/values/";
        if (ex.method != "GET" || ex.path.rfind(prefix, 0) != 0)
            return ServiceError(404, "NOT_FOUND", "Requested entity was not found.");
        std::string range = loopback::UrlDecode(ex.path.substr(prefix.size()));
        _calls.push_back("GET " + range);
        auto auth = ex.headers.find("authorization");
        if (auth == ex.headers.end() || auth->second != std::string("Bearer ") + ACCESS_TOKEN)
            return ServiceError(401, "UNAUTHENTICATED", "Request had invalid authentication credentials.");
        if (auto it = _replies.find(range); it != _replies.end()) return it->second;
        nlohmann::json body = {{"range", range}, {"majorDimension", "ROWS"}};
        if (auto it = _rows.find(range); it != _rows.end()) body["values"] = it->second;
        return {200, body.dump(), 0};
    }

    loopback::Reply Token(const loopback::Exchange& ex) {
        auto fields = loopback::FormFields(ex.body);
        std::string assertion = fields["assertion"];
        _assertions.push_back(assertion);
        _refusal = CheckAssertion(fields["grant_type"], assertion);
        if (!_refusal.empty()) {
            nlohmann::json body = {{"error", "invalid_grant"}, {"error_description", _refusal}};
            return {400, body.dump(), 0};
        }
        nlohmann::json body = {{"access_token", ACCESS_TOKEN}, {"expires_in", 3599}, {"token_type", "Bearer"}};
        return {200, body.dump(), 0};
    }

    std::string CheckAssertion(const std::string& grant, const std::string& assertion) const {
        if (grant != "urn:ietf:params:oauth:grant-type:jwt-bearer") return "Unsupported grant type.";
        auto dot1 = assertion.find('.');
        auto dot2 = assertion.find('.', dot1 + 1);
        if (dot1 == std::string::npos || dot2 == std::string::npos) return "Malformed JWT.";
        auto header = nlohmann::json::parse(loopback::Base64UrlDecode(assertion.substr(0, dot1)), nullptr, false);
        auto claims =
            nlohmann::json::parse(loopback::Base64UrlDecode(assertion.substr(dot1 + 1, dot2 - dot1 - 1)), nullptr, false);
        std::string signature = loopback::Base64UrlDecode(assertion.substr(dot2 + 1));
        if (!header.is_object() || header.value("alg", "") != "RS256" || header.value("typ", "") != "JWT")
            return "Invalid JWT header.";
        if (!loopback::VerifyRs256(AccountKey(), assertion.substr(0, dot2), signature)) return "Invalid JWT Signature.";
        auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
        if (!claims.is_object() || claims.value("iss", "") != CLIENT_EMAIL ||
            claims.value("scope", "") != SheetsService::SCOPE || claims.value("aud", "") != TokenUrl())
            return "Invalid JWT claims.";
        auto iat = claims.value("iat", std::int64_t{0});
        auto exp = claims.value("exp", std::int64_t{0});
        if (std::llabs(iat - now) > 300 || exp - iat != 3600) return "Invalid JWT: Token must be a short-lived token.";
        return {};
    }

    mutable std::mutex _mutex;
    std::map<std::string, SheetRows> _rows;
    std::map<std::string, loopback::Reply> _replies;
    std::vector<std::string> _calls;
    std::vector<std::string> _assertions;
    std::string _refusal;
    loopback::Server _server;  // last: stopped first, while the state its threads read still exists
};
