#pragma once

// Registers the app shell's screens (boot screen, tab shell, welcome guide)
// in the ScreenRegistry, so the QML view test loads each of them. Safe to call more than once.
void registerAppScreens();

// Makes the image list, the task page and the member tab the roots of their tabs (the home feed's
// root comes from AppDelegate) and plugs in the screen openers. The tab shell needs a root for
// every tab before it is made. The app calls it once before the launch.
void installTabRoots();

// Plugs in the screens one feature opens in another, by name (ScreenName in ui/ScreenRegistry.h):
// the member tab's menu and header, the page commands, the settings page and the tab shell's
// login. A screen left out logs one line and opens nothing. Part of installTabRoots(); every test
// environment installs them too.
void installScreenOpeners();
