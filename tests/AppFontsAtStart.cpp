// Linked into every test program: the test's QGuiApplication draws with the app's fonts, as the
// app does (AppFonts::install() in its launch), whatever other fonts the machine holds.
#include "ui/AppFonts.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {
void installAppFonts()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        AppFonts::install();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installAppFonts)
