#pragma once

// Templates of the shipped content: the project context, the boot object, the debug console.
void RegisterGameTemplates();
