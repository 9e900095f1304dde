#pragma once

// Registers the app shell's screens (boot screen, tab shell, placeholder page, welcome guide)
// in the ScreenRegistry, so the QML view test loads each of them. Safe to call more than once.
void registerAppScreens();

// Makes the screens built so far the roots of their tabs (the task page, the member tab and the screens it opens); a tab without one
// keeps its placeholder. The app calls it once before the launch.
void installTabRoots();

// Plugs in the screens one feature opens in another, by name (ScreenName in ui/ScreenRegistry.h):
// the member tab's menu and header, the page commands, the settings page and the tab shell's
// login. A screen left out logs one line and opens nothing. Part of installTabRoots(); every test
// environment installs them too.
void installScreenOpeners();
