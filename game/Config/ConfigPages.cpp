/*
 * Gives each configuration page its name, and "?" for a value outside the enum.
 */
#include "Config/ConfigPages.h"

const char* ToString(ConfigPages value) {
    switch (value) {
        case ConfigPages::Equipment: return "Equipment";
        case ConfigPages::LevelDrop: return "LevelDrop";
    }
    return "?";
}
