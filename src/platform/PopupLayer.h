#pragma once

#include <functional>

class QObject;

// Where a desktop stand-in shows its own content over the window (the share chooser). The
// platform layer shows nothing itself: the window's layer installs its pop-up list at start-up
// (installUiHooks). Without one a pop-up is not shown.
namespace PopupLayer {
struct Hooks
{
    std::function<void(QObject* popup)> add;
    std::function<void(QObject* popup)> remove;
};
void install(Hooks hooks);
void add(QObject* popup);
void remove(QObject* popup);
} // namespace PopupLayer
