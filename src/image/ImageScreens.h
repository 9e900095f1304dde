#pragma once

// Registers the image-earning screens in the ScreenRegistry, so the QML view test loads each of
// them. Safe to call more than once.
void registerImageScreens();
