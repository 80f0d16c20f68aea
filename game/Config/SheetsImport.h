#pragma once

#include "Config/ConfigPages.h"
#include "Config/SheetsImportSettings.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Config;
class SheetsService;
struct SheetValues;

// One run of the spreadsheet import into a Config: reads the credential file, then the range of
// each page in order, handing each page's rows to Config::ParseData. It runs over the engine's
// frames and reports only through the log; it ends with the success line, or at the first
// failure, leaving the pages not yet read as they were.
class SheetsImport {
public:
    static constexpr const char* SUCCESS_LINE = "Google Sheets data downloaded and parsed successfully.";

    SheetsImport(Config& config, SheetsImportSettings settings);
    ~SheetsImport();
    SheetsImport(const SheetsImport&) = delete;
    SheetsImport& operator=(const SheetsImport&) = delete;

    // Reads the credential and sends the first request; returns at once.
    void Start();
    bool IsRunning() const { return _running; }

private:
    void RequestPage();
    void PageArrived(const SheetValues& values);
    void End();

    Config& _config;
    SheetsImportSettings _settings;
    std::vector<std::pair<ConfigPages, std::string>> _pages;
    std::size_t _page = 0;
    std::unique_ptr<SheetsService> _service;
    bool _running = false;
};
