#pragma once

// The member centre's pages (income details, withdrawal page and records, ranking, pupils,
// recruiting page, wake-up messages, newbie school) in the screen registry.
void registerMemberPageScreens();
