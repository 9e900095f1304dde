#pragma once

// Installs what the record layer needs from core: the configuration in force (ConfigManger)
// and the user defaults that keep the login token. Called once at start-up, before any record
// is read, by the layer above (installUiHooks); calling it again does no harm.
void installCoreHooks();
