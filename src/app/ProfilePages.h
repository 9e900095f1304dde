#pragma once

// Plugs the profile form and the settings page into the member tab's menu targets. Called
// with the tab roots (installTabRoots()).
void installProfilePages();
