#pragma once

// Plugs the poster page into the screen registry (ScreenName::PosterPage, made with the
// poster's TZImage record). Called with the tab roots (installTabRoots()).
void installImagePages();
