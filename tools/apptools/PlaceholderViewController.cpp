/*
 * A tab-root page that only counts the shell's reload and re-tap calls, so tests can check when
 * the shell sends them. A static filler registers a factory that makes such pages for the tab
 * entries that have no root factory yet.
 */
#include "apptools/PlaceholderViewController.h"

#include "app/MainViewController.h"
#include "core/ConfigManger.h"

PlaceholderViewController::PlaceholderViewController(const QString& title, QObject* parent)
    : BaseViewController(parent)
{
    setTitle(title);
}

void PlaceholderViewController::reload(const QVariant&)
{
    ++m_reloads;
}

void PlaceholderViewController::tapTabBarAgain()
{
    ++m_tapsAgain;
}

void PlaceholderViewController::fillEmptyTabs(bool home)
{
    // Entries that already have a factory are skipped, and so is the home entry when `home` is
    // false. The factory reads the tab configuration each time it runs, and an index past the
    // configured tabs gets an empty title.
    for (int i = 0; i < MainViewController::EntryCount; ++i) {
        const auto entry = MainViewController::Entry(i);
        if (MainViewController::hasRootFactory(entry) || (entry == MainViewController::HomeEntry && !home))
            continue;
        // Titled with the tab's name in the configuration in force when the shell is made.
        MainViewController::setRootFactory(entry, [i] {
            const QList<TabMenu> tabs = ConfigManger::manger()->config().tab;
            return new PlaceholderViewController(i < tabs.size() ? tabs.at(i).name : QString());
        });
    }
}
