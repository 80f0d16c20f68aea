/*
 * Empties the engine's registrations and the resource registry, then lets the content modules fill
 * them again, and last hooks the boot manager in ahead of the first scene.
 */
#include "content/GameContent.h"

#include "content/ContentSprites.h"
#include "content/BattleWindowTemplate.h"
#include "content/EnemyTemplates.h"
#include "content/EquipmentHudTemplate.h"
#include "content/EquipmentTemplates.h"
#include "content/GameScenes.h"
#include "content/GameTemplates.h"
#include "content/LootTemplates.h"
#include "content/MainHudTemplate.h"
#include "content/TutorTemplates.h"
#include "content/WindowTemplates.h"
#include "System/InitBootManager.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

void RegisterGameContent() {
    // Both clears must stay ahead of the calls below, as a later clear would drop what those had
    // registered.
    eng::Engine::ClearRegistrations();
    eng::Resources::Clear();
    RegisterContentSprites();
    RegisterEnemyTemplates();
    RegisterEquipmentTemplates();
    RegisterGameTemplates();
    RegisterBattleWindowTemplate();
    RegisterEquipmentHudTemplate();
    RegisterMainHudTemplate();
    RegisterLootTemplates();
    RegisterWindowTemplates();
    RegisterTutorTemplates();
    RegisterGameScenes();
    eng::Engine::RegisterBeforeFirstScene(&InitBootManager::RootInitialize);
}
