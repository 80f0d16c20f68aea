#include "engine/core/Log.h"

int main() {
    eng::Log::Info("boot");
    return 0;
}
