#pragma once

// Plugs the article page into the screen registry (ScreenName::Article, made with the
// article's Home record), for the page commands that open an article by id. Called with the tab
// roots (installTabRoots()).
void installContentPages();
