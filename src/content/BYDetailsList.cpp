#include "content/BYDetailsList.h"

#include "content/BYListItem.h"
#include "core/NotificationCenter.h"

#include <QtMath>

BYDetailsList::BYDetailsList(const QSizeF& screen, const QRectF& frame, QObject* parent)
    : QObject(parent), m_screen(screen), m_frame(frame)
{
}

BYDetailsList::~BYDetailsList()
{
    qDeleteAll(m_allItems);
}

int BYDetailsList::topViewMaxY(int topCount)
{
    // Division truncates toward zero, as the grid always did: no chosen item gives 60 too.
    return 45 * ((topCount - 1) / 4) + 60;
}

QRectF BYDetailsList::chosenSlot(int k) const
{
    const double w = itemWidth();
    return QRectF(15 + (k % 4) * (w + 15), 15 + (k / 4) * RowPitch, w, ItemHeight);
}

QRectF BYDetailsList::unchosenSlot(int i, int topCount, bool laterLayout) const
{
    const double w = itemWidth();
    const double rowsTop = laterLayout ? topViewMaxY(topCount) + 50
                                       : topViewMaxY(topCount) + HeaderHeight + 15;
    return QRectF(15 + (i % 4) * (w + 15), rowsTop + (i / 4) * RowPitch, w, ItemHeight);
}

void BYDetailsList::setListAll(const QList<Menu>& chosen, const QList<Menu>& unchosen)
{
    if (m_built)
        return;
    m_built = true;
    // "sortBtnClick" reaches every item, in the order they were made, before the header bar's
    // button returns. The grid observes it once for all of them: one observer per item made a
    // long list slow to build and to release.
    NotificationCenter::defaultCenter()->addObserver(QStringLiteral("sortBtnClick"), this, [this](const QVariant&) {
        for (BYListItem* item : std::as_const(m_allItems))
            item->sortButtonClick();
    });
    const int n = int(chosen.size());
    m_headerFrame = QRectF(0, topViewMaxY(n), m_screen.width(), HeaderHeight);

    for (int k = 0; k < n; ++k) {
        auto* item = new BYListItem(this, chosen.at(k), chosenSlot(k), 0);
        item->setLongPressBlock([this] { longPressed(); });
        item->setOperationBlock([this](int code, const QString& title, int position) {
            report(code, title, position);
            // Only a tap makes the channel the feed's current one; a channel dragged, added or
            // taken out leaves the mark on the current channel.
            if (code == 0)
                itemRespondFromListBarClickWithItemName(title);
        });
        item->setItemName(chosen.at(k).name);
        m_topView.append(item);
        m_allItems.append(item);
        if (k == 0) {
            m_itemSelect = item;
            item->setMarked(true);
        }
    }
    for (int i = 0; i < unchosen.size(); ++i) {
        auto* item = new BYListItem(this, unchosen.at(i), unchosenSlot(i, n, false), 1);
        item->setOperationBlock(
            [this](int code, const QString& title, int position) { report(code, title, position); });
        item->setItemName(unchosen.at(i).name);
        m_bottomView.append(item);
        m_allItems.append(item);
    }
    const int u = int(unchosen.size());
    m_contentHeight = m_headerFrame.bottom() + 15 + RowPitch * qMax(1, (u + 3) / 4) + 50;
    emit itemsChanged();
    emit headerChanged();
    emit contentChanged();
}

QQmlListProperty<BYListItem> BYDetailsList::items()
{
    return QQmlListProperty<BYListItem>(this, &m_allItems);
}

QStringList BYDetailsList::topNames() const
{
    QStringList names;
    for (const BYListItem* item : m_topView)
        names.append(item->itemName());
    return names;
}

QStringList BYDetailsList::bottomNames() const
{
    QStringList names;
    for (const BYListItem* item : m_bottomView)
        names.append(item->itemName());
    return names;
}

void BYDetailsList::itemRespondFromListBarClickWithItemName(const QString& title)
{
    for (BYListItem* item : std::as_const(m_bottomView))
        item->setMarked(false);
    for (BYListItem* item : std::as_const(m_topView)) {
        const bool match = item->itemName() == title;
        item->setMarked(match);
        if (match)
            m_itemSelect = item;
    }
}

void BYDetailsList::setSelectedItem(const Menu& menu)
{
    for (BYListItem* item : std::as_const(m_allItems))
        item->setMarked(item->menu().type == menu.type);
}

void BYDetailsList::setHeaderFrame(const QRectF& frame)
{
    if (m_headerFrame == frame)
        return;
    m_headerFrame = frame;
    emit headerChanged();
}

void BYDetailsList::setTranslationY(double y)
{
    if (qFuzzyCompare(m_translationY + 1, y + 1))
        return;
    m_translationY = y;
    emit frameChanged();
}

int BYDetailsList::raiseToFront()
{
    return ++m_front;
}

void BYDetailsList::report(int code, const QString& title, int position)
{
    if (m_opertionFromItemBlock)
        m_opertionFromItemBlock(code, title, position);
}

void BYDetailsList::longPressed()
{
    if (m_longPressedBlock)
        m_longPressedBlock();
}
