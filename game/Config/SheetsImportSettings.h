#pragma once

#include <filesystem>
#include <string>

// Where the spreadsheet import reads from and how it talks to the service. The shipped values
// are the real service's; tests point the addresses at a server of their own.
struct SheetsImportSettings {
    // The spreadsheet whose pages are read.
    std::string SpreadsheetId;
    // The folder of the service-account key file: outside the shipped content and ignored by git,
    // since the key is a secret.
    std::filesystem::path CredentialsFolder = TORVANE_CREDENTIALS_DIR;
    // The key file's name inside CredentialsFolder.
    std::string CredentialsFileName;
    // Identifies the client to the service (sent as its user agent).
    std::string ApplicationName = "Torvane Config Import";
    // The spreadsheet service; the values of a range are at {SheetsBaseUrl}/v4/spreadsheets/{id}/values/{range}.
    std::string SheetsBaseUrl = "https://sheets.googleapis.com";
    // Where the signed assertion is exchanged for an access token; also the assertion's audience.
    std::string TokenUrl = "https://oauth2.googleapis.com/token";
    // Certificates to trust instead of the system's; empty: the system's.
    std::string CaFile;
    // Seconds.
    float ConnectTimeout = 10.0f;
    // Seconds; the whole of one request.
    float RequestTimeout = 30.0f;
};
