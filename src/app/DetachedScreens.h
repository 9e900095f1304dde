#pragma once

// Registers the push card and the views no screen of the app opens (for the QML view test and the
// screenshot scenes).
void registerDetachedScreens();
