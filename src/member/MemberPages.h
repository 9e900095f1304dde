#pragma once

// Plugs the member centre's screens into the screen registry (ScreenName in
// ui/ScreenRegistry.h): income details, withdrawal page and records, recruiting page, pupils,
// wake-up messages, ranking, the newbie school and the daily sign-in cards. Called once from
// installTabRoots().
void installMemberPages();
