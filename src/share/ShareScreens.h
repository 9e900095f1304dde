#pragma once

// Registers the share panels, the desktop share choosers and the article page with the screen
// registry.
void registerShareScreens();
