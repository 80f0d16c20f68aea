#pragma once

// The boot scene "InitBoot" and the location scenes "GameScene_1" to "GameScene_4".
void RegisterGameScenes();
