#pragma once

// Registers every sprite of the shipped content (the JSON asset "Sprites", a list of sprite
// paths). Runs before the configuration asset is loaded, which looks its sprites up.
void RegisterContentSprites();
