#pragma once

#include <QStringList>

// The fonts the app draws with. The screens name their fonts as the phone has them ("Helvetica",
// "DIN Alternate", "Futura-Medium", and the system font where they name none). A desktop holds
// other fonts under those names or in their place (a fontconfig alias turns "Helvetica" into
// Nimbus Sans where Ghostscript's fonts are installed; Chinese falls back to whichever CJK font
// the machine ranks first), and text measured and wrapped for one font then draws differently.
// So every one of those names is mapped, at start, to the two families scripts/setup installs:
// DejaVu Sans for letters and figures, WenQuanYi Micro Hei for Chinese.
namespace AppFonts {
// The families the app draws with, in order: letters and figures, then Chinese.
QStringList families();
// The family names the screens use.
QStringList screenNames();
// Maps every screen name to families() and makes them the application font. Runs once the
// QGuiApplication exists and before anything is drawn (the app's launch, the tools and every
// test program); calling it again does no harm.
void install();
} // namespace AppFonts
