#pragma once

// The home feed's screens and pop-ups and the article page, by name, for the QML view test.
void registerHomeScreens();
