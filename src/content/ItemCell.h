#pragma once

#include "model/Home.h"

#include <QColor>
#include <QString>

// One article row of a feed page: what the row shows, worked out once when the row is added so
// that a delegate only binds (cover, title, price, read count, quick-share button).
struct ItemCell
{
    static constexpr double RowHeight = 92.8;
    static double height() { return RowHeight; }
    static QString identifier() { return QStringLiteral("_item_cell"); }

    // Geometry of the row's views (points).
    static constexpr double CoverX = 5;
    static constexpr double CoverWidth = 99.84;
    static constexpr double CoverHeight = 72.8;
    static constexpr double TextLeft = CoverX + CoverWidth + 10;
    static constexpr double MoneyWidth = 60;

    // Shows an article: every value is set, so nothing of a previous article stays.
    void update(const Home& article);

    Home home;
    QString title;
    QString cover;          // the cover URL
    QString moneyText;      // "￥" + income
    bool moneyVisible = false;
    QColor moneyColor;
    QString readText;       // "阅读: " + read count
    double readX = TextLeft;
    bool shareVisible = false;
    QString shareImage;     // "home_list_share" or "home_list_share_high"
};
