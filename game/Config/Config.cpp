/*
 * Keeps the configuration's icon cache and its editor-side table updates. Icon lookups fill the
 * cache on demand and validation drops it. A spreadsheet import runs through one SheetsImport,
 * which gets this object by reference and, as a friend, can hand pages to ParseData; a page that
 * parses replaces its table whole.
 */
#include "Config/Config.h"

#include "Config/SheetsImport.h"
#include "Config/SheetsImportSettings.h"
#include "Config/SheetsPageParser.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

// Constructor and destructor are defined here because the unique_ptr member needs the full
// SheetsImport type, which the header only declares.
Config::Config() = default;

// An import still running is dropped with its request.
Config::~Config() = default;

const eng::Sprite* Config::GetEquipmentIcon(const std::string& equipmentId) const {
    if (!_equpmentSprites) _equpmentSprites.emplace();
    auto it = _equpmentSprites->find(equipmentId);
    if (it == _equpmentSprites->end()) {
        const eng::Sprite* sprite = eng::Resources::LoadSprite("UiEquipmentIcons/" + equipmentId);
        if (!sprite) eng::Log::Error("Equipment icon for " + equipmentId + " not found in Resources/UiEquipmentIcons.");
        it = _equpmentSprites->emplace(equipmentId, sprite).first;
    }
    return it->second;
}

void Config::ClearCache() { _equpmentSprites.reset(); }

void Config::OnEditorValidate() { ClearCache(); }

void Config::ConfigureEquipmentPrefabs() {
    ConfigMap<std::string, eng::Template*> prefabs;
    for (auto& [key, row] : _equipmentData) {
        std::string id = row.Id();
        if (eng::Template* t = eng::Resources::LoadTemplate(EQUIPMENT_PREFABS_PATH + id))
            prefabs.emplace(std::move(id), std::move(t));
    }
    _equipmentsPrefabs = std::move(prefabs);
}

SheetsImportSettings Config::ShippedSheetsSettings() {
    SheetsImportSettings settings;
    settings.SpreadsheetId = _spreadsheetId;
    settings.CredentialsFileName = _credentialsFileName;
    return settings;
}

void Config::DownloadRemoteSheetsData() { DownloadRemoteSheetsData(ShippedSheetsSettings()); }

void Config::DownloadRemoteSheetsData(const SheetsImportSettings& settings) {
    if (IsDownloadingRemoteSheetsData()) {
        eng::Log::Warning("The spreadsheet import is already running.");
        return;
    }
    // Assigning over a running import would destroy it, hence the check above; an ended one is
    // replaced here.
    _sheetsImport = std::make_unique<SheetsImport>(*this, settings);
    _sheetsImport->Start();
}

bool Config::IsDownloadingRemoteSheetsData() const { return _sheetsImport && _sheetsImport->IsRunning(); }

bool Config::ParseData(ConfigPages page, const SheetRows& rows) {
    SheetCellError error;
    bool parsed = true;
    switch (page) {
        case ConfigPages::Equipment:
            if (auto table = ParseEquipmentPage(rows, error))
                _equipmentData = std::move(*table);
            else
                parsed = false;
            break;
        case ConfigPages::LevelDrop:
            // Takes the equipment table as it stands now, so a new Equipment page has to be parsed
            // before this one to count.
            if (auto table = ParseLevelDropPage(rows, _equipmentData, error))
                _levelDropData = std::move(*table);
            else
                parsed = false;
            break;
    }
    // The row logged is the parser's row index shifted by FIRST_SHEET_ROW, to match the numbering
    // of the sheet.
    if (!parsed)
        eng::LogError("Error parsing Google Sheets page {0}, row {1}, column {2}: {3}.", ToString(page),
                      error.RowIndex + FIRST_SHEET_ROW, error.Column, error.Reason);
    return parsed;
}
