/*
 * Derives everything an article row shows from a Home record through small static rules, most of
 * them keyed on showPrice, isHighPrice and quickShare. roles() exposes the same rules as a role
 * table for list models, and update() copies their results into the struct's fields, so both paths
 * give identical values.
 */
#include "content/ItemCell.h"

namespace {
bool priceShown(const Home& article)
{
    // Only exactly 1 shows the price; any other value hides it.
    return article.showPrice == 1;
}
} // namespace

QString ItemCell::moneyText(const Home& article)
{
    // The income text is appended as it is, without any formatting.
    return priceShown(article) ? QStringLiteral("￥") + article.income : QStringLiteral("￥0.00");
}

bool ItemCell::moneyVisible(const Home& article)
{
    return priceShown(article);
}

QColor ItemCell::moneyColor(const Home& article)
{
    // The colour used while the price is hidden.
    if (!priceShown(article))
        return QColor(255, 102, 0);
    return article.isHighPrice == 1 ? QColor(223, 52, 53) : QColor(87, 168, 249);
}

QString ItemCell::readText(const Home& article)
{
    return QStringLiteral("阅读: ") + article.readCount;
}

double ItemCell::readX(const Home& article)
{
    // Price shown: 114.84 + 60 = 174.84. Price hidden: 114.84, which is the cover's x of 5 plus
    // its width of 99.84 plus 10.
    return priceShown(article) ? TextLeft + MoneyWidth : TextLeft;
}

bool ItemCell::shareVisible(const Home& article)
{
    return article.quickShare == 1;
}

QString ItemCell::shareImage(const Home& article)
{
    // The high-price icon needs both a shown price and isHighPrice 1.
    return priceShown(article) && article.isHighPrice == 1 ? QStringLiteral("home_list_share_high")
                                                           : QStringLiteral("home_list_share");
}

const RoleTable<Home>& ItemCell::roles()
{
    // Built on the first call and shared by every later one.
    static const RoleTable<Home> table =
        RoleTable<Home>()
            .field("homeId", &Home::id)
            .image("cover", &Home::cover)
            .field("title", &Home::title)
            .computed("moneyText", [](const Home& h) { return QVariant(moneyText(h)); })
            .computed("moneyVisible", [](const Home& h) { return QVariant(moneyVisible(h)); })
            .computed("moneyColor", [](const Home& h) { return QVariant(moneyColor(h)); })
            .computed("readText", [](const Home& h) { return QVariant(readText(h)); })
            .computed("readX", [](const Home& h) { return QVariant(readX(h)); })
            .computed("shareVisible", [](const Home& h) { return QVariant(shareVisible(h)); })
            .computed("shareImage", [](const Home& h) { return QVariant(shareImage(h)); });
    return table;
}

void ItemCell::update(const Home& article)
{
    home = article;
    title = article.title;
    cover = article.cover;
    money = moneyText(article);
    moneyShown = moneyVisible(article);
    priceColor = moneyColor(article);
    read = readText(article);
    readLeft = readX(article);
    shareShown = shareVisible(article);
    share = shareImage(article);
}
