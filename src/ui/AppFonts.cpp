/*
 * Points the screens' font names at the app's own families, in order, and makes those families the
 * application font.
 */
#include "ui/AppFonts.h"

#include <QFont>
#include <QGuiApplication>

QStringList AppFonts::families()
{
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")};
}

QStringList AppFonts::screenNames()
{
    return {QStringLiteral("Helvetica"), QStringLiteral("DIN Alternate"), QStringLiteral("Futura-Medium")};
}

void AppFonts::install()
{
    const QStringList drawn = families();
    for (const QString& name : screenNames()) {
        // Removing first means a second install() replaces the list rather than adding the
        // families again.
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, drawn);
    }
    QFont font = QGuiApplication::font();
    font.setFamilies(drawn);
    QGuiApplication::setFont(font);
}
