#pragma once

// The home feed's screens and pop-ups, by name, for the QML view test.
void registerHomeScreens();
