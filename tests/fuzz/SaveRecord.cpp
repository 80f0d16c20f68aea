// The save record as the project installer reads it: any stored text must give a record without
// a crash, and a record once written must read back to the same text.

#include "FuzzSupport.h"
#include "System/SaveManager.h"
#include "engine/platform/PrefsStore.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::PrefsStore store;
    eng::SetPrefs(&store);
    store.SetString(SaveManager::SAVE_KEY, std::string(reinterpret_cast<const char*>(data), size));
    SaveManager manager;
    SaveGameModel loaded = manager.LoadSaveGameData();
    manager.SaveGameData(loaded);
    const std::string written = store.GetString(SaveManager::SAVE_KEY);
    SaveGameModel reloaded = manager.LoadSaveGameData();
    manager.SaveGameData(reloaded);
    if (store.GetString(SaveManager::SAVE_KEY) != written) FuzzFailure("a written record reads back differently");
    eng::SetPrefs(nullptr);
    return 0;
}
