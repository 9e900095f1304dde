#pragma once

// Installs, once at start-up, what the lower layers ask of the window: the alert presenter of
// core (the overlay model's alerts), the pop-up layer of the desktop stand-ins (the overlay
// model's pop-ups), and, through installCoreHooks(), what the records need from core. The app
// calls it in main(), the tests in their environment; calling it again does no harm.
void installUiHooks();
