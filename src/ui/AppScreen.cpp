/*
 * Keeps the laid-out screen size in one function-local static, so every reader sees the last
 * setSize(), or 375 × 667 before any call; bootImageName() maps a size to its boot artwork.
 */
#include "ui/AppScreen.h"

namespace {
QSizeF& screen()
{
    static QSizeF s(375, 667);
    return s;
}
} // namespace

QSizeF AppScreen::size()
{
    return screen();
}

void AppScreen::setSize(const QSizeF& points)
{
    screen() = points;
}

double AppScreen::width()
{
    return screen().width();
}

double AppScreen::height()
{
    return screen().height();
}

QString AppScreen::bootImageName(const QSizeF& points)
{
    const double w = points.width();
    const double h = points.height();
    // Height is tested before width, so 320 × 480 gets this name; 375 × 667 reaches the third
    // test.
    if (h == 480)
        return QStringLiteral("boot_640x960");
    if (w == 320 && h > 480)
        return QStringLiteral("boot_640x1136");
    if (w == 375)
        return QStringLiteral("boot_750x1334");
    if (w > 375)
        return QStringLiteral("boot_1242x2208");
    return QString();
}

QString AppScreen::bootImageName()
{
    return bootImageName(screen());
}
