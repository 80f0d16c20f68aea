#pragma once

#include "BattleField/EnemyType.h"
#include "Config/ConfigPages.h"
#include "Config/EquipmentConfigData.h"
#include "Config/LevelDropData.h"
#include "Config/StatsIconsHolder.h"
#include "GameCore/Stats/EquipmentSlot.h"
#include "GameCore/Stats/StatsType.h"
#include "engine/resources/Sprite.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {
class Template;
}
class SheetsImport;
struct SheetsImportSettings;

// Maps of the asset enumerate in insertion order (the equipment table's order is the import's).
// Being vector-backed they are replaced by moving, never copy-assigned.
template <typename K, typename V>
using ConfigMap = nlohmann::ordered_map<K, V>;
using EquipmentTable = ConfigMap<std::string, EquipmentConfigData>;

// The game's configuration asset, loaded once into the project scope and only read at run time,
// apart from the icon cache. Sprites and templates are the engine's, not owned; any may be none.
class Config {
public:
    // Resource path of an item's visual template, followed by the item id.
    static constexpr const char* EQUIPMENT_PREFABS_PATH = "EquipmentSets/EquipmentFar/EquipmentFar_";

    Config();
    ~Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // Reads the JSON asset "Config"; none, with an error line, when it is missing or unusable.
    // Sprites must be registered before, templates should be.
    static std::unique_ptr<Config> Load();
    // Builds the asset from its JSON form. A bad row or member writes one error line and is left
    // out; the rest loads. None only when json is not an object.
    static std::unique_ptr<Config> FromJson(const nlohmann::ordered_json& json);

    // Equipment table: item id -> row.
    const EquipmentTable& EquipmentData() const { return _equipmentData; }
    void SetEquipmentData(EquipmentTable table) { _equipmentData = std::move(table); }
    // Item id -> far visual template.
    const ConfigMap<std::string, eng::Template*>& EquipmentsPrefabs() const { return _equipmentsPrefabs; }
    void SetEquipmentsPrefabs(ConfigMap<std::string, eng::Template*> map) { _equipmentsPrefabs = std::move(map); }
    // Slot -> id of the item that stands for the empty slot.
    const ConfigMap<EquipmentSlot, std::string>& EmptyEquipmentSlotsId() const { return _emptyEquipmentSlotsId; }
    void SetEmptyEquipmentSlotsId(ConfigMap<EquipmentSlot, std::string> map) {
        _emptyEquipmentSlotsId = std::move(map);
    }
    const ConfigMap<EnemyType, eng::Template*>& EnemiesPrefabs() const { return _enemiesPrefabs; }
    void SetEnemiesPrefabs(ConfigMap<EnemyType, eng::Template*> map) { _enemiesPrefabs = std::move(map); }
    // The drop table.
    const std::vector<::LevelDropData>& LevelDropData() const { return _levelDropData; }
    void SetLevelDropData(std::vector<::LevelDropData> rows) { _levelDropData = std::move(rows); }

    // World units.
    float PlayerMeleeAttackDistance() const { return _playerMeleeAttackDistance; }
    void SetPlayerMeleeAttackDistance(float value) { _playerMeleeAttackDistance = value; }
    float PlayerRangeAttackDistance() const { return _playerRangeAttackDistance; }
    void SetPlayerRangeAttackDistance(float value) { _playerRangeAttackDistance = value; }
    float PlayerSeeEnemyDistance() const { return _playerSeeEnemyDistance; }
    void SetPlayerSeeEnemyDistance(float value) { _playerSeeEnemyDistance = value; }
    // Seconds.
    float PlayerDodgeCoolDown() const { return _playerDodgeCoolDown; }
    void SetPlayerDodgeCoolDown(float value) { _playerDodgeCoolDown = value; }

    const eng::Sprite* EmptyInventorySprite() const { return _emptyInventorySprite; }
    void SetEmptyInventorySprite(const eng::Sprite* sprite) { _emptyInventorySprite = sprite; }
    const ConfigMap<StatsType, StatsIconsHolder>& StatsIcons() const { return _statsIcons; }
    void SetStatsIcons(ConfigMap<StatsType, StatsIconsHolder> map) { _statsIcons = std::move(map); }
    const ConfigMap<EquipmentSlot, const eng::Sprite*>& PlayerEquipmentEmptySlotIcons() const {
        return _playerEquipmentEmptySlotIcons;
    }
    void SetPlayerEquipmentEmptySlotIcons(ConfigMap<EquipmentSlot, const eng::Sprite*> map) {
        _playerEquipmentEmptySlotIcons = std::move(map);
    }
    // Item widget background by level; -1: cannot be merged; 0: empty cell.
    const ConfigMap<int, const eng::Sprite*>& EquipmentLevelToItemBGSpriteMap() const {
        return _equipmentLevelToItemBGSpriteMap;
    }
    void SetEquipmentLevelToItemBGSpriteMap(ConfigMap<int, const eng::Sprite*> map) {
        _equipmentLevelToItemBGSpriteMap = std::move(map);
    }
    // Loot icon background by level; -1: a special item.
    const ConfigMap<int, const eng::Sprite*>& EquipmentLevelToWorldItemBGSpriteMap() const {
        return _equipmentLevelToWorldItemBGSpriteMap;
    }
    void SetEquipmentLevelToWorldItemBGSpriteMap(ConfigMap<int, const eng::Sprite*> map) {
        _equipmentLevelToWorldItemBGSpriteMap = std::move(map);
    }
    const eng::Sprite* EmptyPlayerEquipmentSlotBg() const { return _emptyPlayerEquipmentSlotBg; }
    void SetEmptyPlayerEquipmentSlotBg(const eng::Sprite* sprite) { _emptyPlayerEquipmentSlotBg = sprite; }
    // First-person hands: 0 empty, 1 holding an item.
    const std::vector<const eng::Sprite*>& NearHandSprites() const { return _nearHandSprites; }
    void SetNearHandSprites(std::vector<const eng::Sprite*> sprites) { _nearHandSprites = std::move(sprites); }

    // The icon "UiEquipmentIcons/<id>", or none. Misses are cached too, so each is logged once
    // until the cache is dropped.
    const eng::Sprite* GetEquipmentIcon(const std::string& equipmentId) const;
    void ClearCache();
    // Editor: a value of the asset changed.
    void OnEditorValidate();
    // Editor: rebuilds EquipmentsPrefabs from the equipment table; rows without a template are skipped.
    void ConfigureEquipmentPrefabs();

    // Editor: fills the equipment and drop tables from the spreadsheet's pages, with the shipped
    // settings or the given ones. Starts and returns at once; the import goes on over the frames
    // of the running engine and reports only through the log. Ignored, with a warning, while one runs.
    void DownloadRemoteSheetsData();
    void DownloadRemoteSheetsData(const SheetsImportSettings& settings);
    bool IsDownloadingRemoteSheetsData() const;
    // The import's settings as shipped: the real service, the spreadsheet and key file named below.
    static SheetsImportSettings ShippedSheetsSettings();

    // Puts the equipment and drop tables into `asset` (the asset's JSON form) as FromJson reads
    // them; the other members are left as they are.
    void WriteTablesTo(nlohmann::ordered_json& asset) const;
    // The asset's text in the shipped file's layout: one table row per line.
    static std::string DumpAsset(const nlohmann::ordered_json& asset);

private:
    friend class SheetsImport;

    // Replaces the page's table with one built from its rows. A bad cell writes one error line
    // naming the page, the row and the column, and leaves the old table; false then.
    bool ParseData(ConfigPages page, const SheetRows& rows);

    // Settings of the editor-time spreadsheet import.
    static constexpr std::string_view _spreadsheetId = "";
    static constexpr std::string_view _credentialsFileName = "SheetsCredentials.json";

    EquipmentTable _equipmentData;
    ConfigMap<std::string, eng::Template*> _equipmentsPrefabs;
    ConfigMap<EquipmentSlot, std::string> _emptyEquipmentSlotsId;
    ConfigMap<EnemyType, eng::Template*> _enemiesPrefabs;
    std::vector<::LevelDropData> _levelDropData;
    float _playerMeleeAttackDistance = 0.0f;
    float _playerRangeAttackDistance = 0.0f;
    float _playerSeeEnemyDistance = 0.0f;
    float _playerDodgeCoolDown = 0.0f;
    const eng::Sprite* _emptyInventorySprite = nullptr;
    ConfigMap<StatsType, StatsIconsHolder> _statsIcons;
    ConfigMap<EquipmentSlot, const eng::Sprite*> _playerEquipmentEmptySlotIcons;
    ConfigMap<int, const eng::Sprite*> _equipmentLevelToItemBGSpriteMap;
    ConfigMap<int, const eng::Sprite*> _equipmentLevelToWorldItemBGSpriteMap;
    const eng::Sprite* _emptyPlayerEquipmentSlotBg = nullptr;
    std::vector<const eng::Sprite*> _nearHandSprites;
    // Icon cache; absent until the first request. Not part of the asset.
    mutable std::optional<std::unordered_map<std::string, const eng::Sprite*>> _equpmentSprites;
    // The spreadsheet import, running or ended; none before the first.
    std::unique_ptr<SheetsImport> _sheetsImport;
};
