/*
 * Formats the error line for a caught exception; null gives one without detail.
 */
#include "engine/core/Event.h"

namespace eng {

void ReportHandlerException(const char* where, const std::exception* e) {
    if (e)
        LogError("Exception in {}: {}", where, e->what());
    else
        LogError("Exception in {}", where);
}

}  // namespace eng
