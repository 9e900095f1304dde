#pragma once

#include <QSizeF>
#include <QString>

// The screen the app is laid out for, in points (the desktop window: 375 × 667 by default).
namespace AppScreen {
QSizeF size();
void setSize(const QSizeF& points); // the process entry and tests
double width();
double height();

// The boot artwork for a screen size, first match wins: 480 pt high → "boot_640x960"; 320 wide
// and taller than 480 → "boot_640x1136"; 375 wide → "boot_750x1334"; wider than 375 →
// "boot_1242x2208"; any other size → no image (a null text).
QString bootImageName(const QSizeF& points);
QString bootImageName();
} // namespace AppScreen
