#pragma once

#include "model/UserMenu.h"

#include <QString>

// The member tab's menu: what a tile shows and what a tap on it does, decided from the entry's
// "key" and "type" alone, so the whole table is tested without a screen.
namespace ProfileMenu {

enum class Kind {
    Nothing, // the tap does nothing
    Screen,  // push the registered screen named `screen` (ScreenName in ui/ScreenRegistry.h)
    Web,     // push the in-app web page of the entry's url, titled with its name
    Browser, // the entry's url in the system browser (http/https only)
    SignIn,  // the daily sign-in request
};

struct Action
{
    Kind kind = Kind::Nothing;
    QString screen; // for Kind::Screen
    bool operator==(const Action& other) const
    {
        return kind == other.kind && (kind != Kind::Screen || screen == other.screen);
    }
};

// The dispatch table: "signin" signs in whatever the type; type 2 opens the web page and type 3
// the browser for every other key; type 1 opens the key's own screen (nothing for "contactUs",
// "game" and unknown keys); any other type does nothing.
Action actionFor(const QString& key, int type);

// "contactUs": the text before the first "%s" followed by the short version; what follows the
// "%s" is dropped. The "%s" is replaced as text, never used as a format. Other urls are returned
// as they are.
QString contactUrl(const QString& url, const QString& shortVersion);

// The built-in image and title of a key (both empty for a key outside the table).
struct BuiltInTile
{
    QString image;
    QString title;
};
BuiltInTile builtInTile(const QString& key);

} // namespace ProfileMenu
