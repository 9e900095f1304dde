#pragma once

// Plugs the member centre's pages into the member tab's dispatch (ProfileTargets): income
// details, withdrawal page and records, recruiting page, pupils, wake-up messages, ranking and
// the newbie school. Called once from installTabRoots(); while the member tab's dispatch is not
// in the build it does nothing.
void installMemberPages();
