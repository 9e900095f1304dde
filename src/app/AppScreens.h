#pragma once

// Registers the app shell's screens (boot screen, tab shell, placeholder page, welcome guide)
// in the ScreenRegistry, so the QML view test loads each of them. Safe to call more than once.
void registerAppScreens();

// Makes the screens built so far the roots of their tabs (the task page, the member tab and the screens it opens); a tab without one
// keeps its placeholder. The app calls it once before the launch.
void installTabRoots();
