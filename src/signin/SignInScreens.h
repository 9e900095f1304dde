#pragma once

// Registers the sign-in screens and the captcha card with the screen registry.
void registerSignInScreens();
