#pragma once

// Registers the push card and the views no screen opens yet (for the QML view test and the
// screenshot scenes).
void registerDetachedScreens();
