// The configuration asset as the project installer reads it, against the shipped content's
// templates and sprites: any text must give a configuration or none, without a crash.

#include "Config/Config.h"
#include "content/GameContent.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterGameContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::ordered_json json;
    try {
        json = eng::ReadJson<nlohmann::ordered_json>(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;  // the loader logs it and has no configuration
    }
    Config::FromJson(json);
    return 0;
}
