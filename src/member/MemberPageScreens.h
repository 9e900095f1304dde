#pragma once

// The member centre's pages (income details, withdrawal page and records, ranking) in the
// screen registry.
void registerMemberPageScreens();
