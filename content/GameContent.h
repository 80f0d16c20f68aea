#pragma once

// Registers the shipped content with the engine: sprites, templates, scenes and the hook that
// runs before the first scene. Call once per process before the engine boots (calling it again
// re-registers the same content).
void RegisterGameContent();
