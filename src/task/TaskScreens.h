#pragma once

// Registers the task page with the screen registry (the QML view test loads it).
void registerTaskScreens();
