#pragma once

#include <QVariant>

// What the tab shell asks of the root screen of a tab when its tab is tapped again. The content
// screens (home feed, image list, task page, member tab) derive from BaseViewController and from
// this, and override the hook their tab uses.
class TabRoot
{
public:
    virtual ~TabRoot() = default;
    // Reloads the screen's content (the home feed, the image list, the task page).
    virtual void reload(const QVariant& sender) { Q_UNUSED(sender); }
    // The member tab's refresh on a second tap.
    virtual void tapTabBarAgain() {}
};
