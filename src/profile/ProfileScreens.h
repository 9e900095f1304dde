#pragma once

// Registers the profile and settings screens with the screen registry.
void registerProfileScreens();
