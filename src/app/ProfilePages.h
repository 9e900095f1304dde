#pragma once

// Plugs the profile form and the settings page into the member tab's menu targets. Called
// where the member tab installs its targets (installProfileTargets()).
void installProfilePages();
