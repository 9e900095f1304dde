#pragma once

#include "model/Home.h"
#include "model/RoleTable.h"

#include <QColor>
#include <QString>

// One article row of a feed page: what the row shows of an article (cover, title, price, read
// count, quick-share button). The rules are here, so that a delegate only binds the roles.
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

    // The rules, one value each.
    static QString moneyText(const Home& article);   // "￥" + income; "￥0.00" while hidden
    static bool moneyVisible(const Home& article);   // showPrice 1
    static QColor moneyColor(const Home& article);   // red for isHighPrice 1, else blue
    static QString readText(const Home& article);    // "阅读: " + read count
    static double readX(const Home& article);        // right of the price, or of the cover
    static bool shareVisible(const Home& article);   // quickShare 1
    static QString shareImage(const Home& article);  // "home_list_share(_high)"

    // The roles of a feed page: the article's id, cover and title, and the values above.
    static const RoleTable<Home>& roles();

    // Shows an article: every value is set, so nothing of a previous article stays.
    void update(const Home& article);

    Home home;
    QString title;
    QString cover;
    QString money;
    bool moneyShown = false;
    QColor priceColor;
    QString read;
    double readLeft = TextLeft;
    bool shareShown = false;
    QString share;
};
