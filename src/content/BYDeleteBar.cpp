/*
 * Holds the channel editor header's vertical position and its sort mode. Each tap on the sort
 * button flips the mode, updates the button's title and posts "sortBtnClick" straight away.
 */
#include "content/BYDeleteBar.h"

#include "core/NotificationCenter.h"

#include <QRectF>

BYDeleteBar::BYDeleteBar(const QRectF& frame, QObject* parent)
    : QObject(parent), m_top(frame.y() - frame.height()), m_width(frame.width()), m_height(frame.height())
{
}

void BYDeleteBar::setTop(double top)
{
    // Adding 1 to both values lets qFuzzyCompare handle tops near zero, where it cannot compare
    // against 0.
    if (qFuzzyCompare(m_top + 1, top + 1))
        return;
    m_top = top;
    emit topChanged();
}

QString BYDeleteBar::sortTitle() const
{
    return m_sortSelected ? QStringLiteral("完成") : QStringLiteral("点击排序");
}

void BYDeleteBar::sortBtnClick()
{
    m_sortSelected = !m_sortSelected;
    emit sortChanged();
    NotificationCenter::defaultCenter()->postNow(QStringLiteral("sortBtnClick"),
                                                 QVariant::fromValue<QObject*>(this));
}
