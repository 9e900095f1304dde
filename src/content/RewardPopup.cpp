/*
 * Builds the reward text once from the income: 0.5 gives "分享获得\n+￥0.50".
 */
#include "content/RewardPopup.h"

RewardPopup::RewardPopup(double income, QObject* parent)
    : QObject(parent),
      m_income(income),
      m_text(QStringLiteral("分享获得") + QStringLiteral("\n+￥") + QString::asprintf("%.2f", income))
{
}
