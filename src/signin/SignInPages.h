#pragma once

// Plugs the screens other features open from the sign-in feature into the screen registry
// (ScreenName in ui/ScreenRegistry.h): the login screen, the password change and the
// customer-service page. Called with the tab roots (installTabRoots()).
void installSignInPages();
