#pragma once

// Registers the member tab and its pop-ups with the screen registry.
void registerMemberScreens();
