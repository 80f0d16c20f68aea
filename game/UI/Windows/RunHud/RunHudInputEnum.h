#pragma once

// The run HUD has no buttons.
enum class RunHudInputEnum {};
