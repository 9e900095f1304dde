#pragma once

// Plugs the profile form and the settings page into the screen registry (ScreenName in
// ui/ScreenRegistry.h). Called with the tab roots (installTabRoots()).
void installProfilePages();
