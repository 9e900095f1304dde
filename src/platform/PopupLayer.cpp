/*
 * Hands pop-ups to the hooks the window layer installs; install replaces both hooks together, so
 * without an add hook a pop-up is only logged, and without a remove hook removing does nothing.
 */
#include "platform/PopupLayer.h"

#include "core/LogCategories.h"

#include <QDebug>
#include <QObject>

namespace PopupLayer {
namespace {
Hooks& installed()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

void install(Hooks hooks)
{
    installed() = std::move(hooks);
}

void add(QObject* popup)
{
    if (installed().add)
        installed().add(popup);
    else
        qCWarning(lcUi) << "pop-up with no window to show it:" << popup;
}

void remove(QObject* popup)
{
    if (installed().remove)
        installed().remove(popup);
}
} // namespace PopupLayer
