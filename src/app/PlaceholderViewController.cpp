/*
 * Counts the tab shell's calls: every reload and every repeated tab tap raises its own counter,
 * and the sender is ignored.
 */
#include "app/PlaceholderViewController.h"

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
