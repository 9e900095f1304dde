#pragma once

// The tools' own screens in the screen registry, for the QML view test: the view samples and
// the placeholder page.
void registerToolScreens();
