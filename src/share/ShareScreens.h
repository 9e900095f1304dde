#pragma once

// Registers the share panels and the desktop share choosers with the screen registry.
void registerShareScreens();
