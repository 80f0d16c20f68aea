// The preferences file as the player loads it: any bytes must load without a crash, and whatever
// the store then saves must read back cleanly and save again to the very same bytes.

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefsStore.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = FuzzFolder("prefs");
    const std::filesystem::path file = dir / "prefs.json";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove(entry.path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    {
        eng::PrefsStore store(file);
        store.SetString("TORVANE_2_SAVE_KEY", store.GetString("TORVANE_2_SAVE_KEY") + "!");
        store.Save();
    }
    const std::string saved = ReadWhole(file);
    {
        eng::LogCapture log;
        eng::PrefsStore again(file);
        if (!log.Lines().empty()) FuzzFailure("a file the store wrote does not read back: " + log.Lines()[0].text);
        again.Save();
    }
    if (ReadWhole(file) != saved) FuzzFailure("saving a file the store wrote changed it");
    return 0;
}
