#include "content/ItemCell.h"

void ItemCell::update(const Home& article)
{
    home = article;
    title = article.title;
    cover = article.cover;
    readText = QStringLiteral("阅读: ") + article.readCount;
    shareVisible = article.quickShare == 1;
    if (article.showPrice == 1) {
        moneyText = QStringLiteral("￥") + article.income;
        moneyVisible = true;
        readX = TextLeft + MoneyWidth;
        const bool high = article.isHighPrice == 1;
        shareImage = high ? QStringLiteral("home_list_share_high") : QStringLiteral("home_list_share");
        moneyColor = high ? QColor(223, 52, 53) : QColor(87, 168, 249);
    } else {
        moneyText = QStringLiteral("￥0.00");
        moneyVisible = false;
        readX = TextLeft;
        shareImage = QStringLiteral("home_list_share");
        moneyColor = QColor(255, 102, 0);
    }
}
