#pragma once

// The main HUD's inputs. The view binds no button, so none is ever reported.
enum class MainHudInputEnum : int { EquipmentButton = 0 };
