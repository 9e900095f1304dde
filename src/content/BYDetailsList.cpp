#include "content/BYDetailsList.h"

#include "content/ChannelChip.h"
#include "content/ChannelChips.h"
#include "core/NotificationCenter.h"

#include <QtMath>

#include <utility>

BYDetailsList::BYDetailsList(const QSizeF& screen, const QRectF& frame, QObject* parent)
    : QObject(parent), m_screen(screen), m_frame(frame), m_chips(new ChannelChips(this))
{
}

BYDetailsList::~BYDetailsList()
{
    // The chips point at the items: they go first.
    m_chips->clear();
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
    m_chosen = chosen;
    m_unchosen = unchosen;
    // "sortBtnClick" reaches every item, in the order they were made, before the header bar's
    // button returns. The grid observes it once for all of them: one observer per item made a
    // long list slow to build and to release.
    NotificationCenter::defaultCenter()->addObserver(QStringLiteral("sortBtnClick"), this, [this](const QVariant&) {
        makeItems();
        for (BYListItem& item : m_items)
            item.sortButtonClick();
    });
    const int n = int(chosen.size());
    m_headerFrame = QRectF(0, topViewMaxY(n), m_screen.width(), HeaderHeight);
    if (n > 0)
        m_selectKey = 0;
    const int u = int(unchosen.size());
    m_contentHeight = m_headerFrame.bottom() + 15 + RowPitch * qMax(1, (u + 3) / 4) + 50;
    emit headerChanged();
    emit contentChanged();
}

void BYDetailsList::makeItems()
{
    if (!m_built || !m_items.empty())
        return;
    const int n = int(m_chosen.size());
    const int u = int(m_unchosen.size());
    if (n + u == 0)
        return;
    m_items.reserve(size_t(n + u));
    m_topView.reserve(n + u);
    m_bottomView.reserve(n + u);
    for (int k = 0; k < n; ++k) {
        BYListItem& item = m_items.emplace_back(this, k, chosenSlot(k), 0, true);
        item.makeControls();
        m_topView.append(&item);
    }
    for (int i = 0; i < u; ++i) {
        BYListItem& item = m_items.emplace_back(this, n + i, unchosenSlot(i, n, false), 1, false);
        item.makeControls();
        m_bottomView.append(&item);
    }
    // The first chosen item is marked and selected, unless a marking was asked for since.
    if (m_selectKey >= 0)
        m_itemSelect = &m_items.at(size_t(m_selectKey));
    if (m_pendingMark)
        std::exchange(m_pendingMark, nullptr)();
    else if (n > 0)
        m_items.front().setMarked(true);
    scheduleChips();
}

QList<BYListItem*> BYDetailsList::allItems()
{
    QList<BYListItem*> items;
    items.reserve(qsizetype(m_items.size()));
    for (BYListItem& item : m_items)
        items.append(&item);
    return items;
}

const Menu& BYDetailsList::channel(int key) const
{
    return key < m_chosen.size() ? m_chosen.at(key) : m_unchosen.at(key - m_chosen.size());
}

QStringList BYDetailsList::namesOf(const QList<BYListItem*>& items, const QList<Menu>& built) const
{
    // Before the items are made, the build's list is the order shown.
    QStringList names;
    if (m_items.empty()) {
        for (const Menu& channel : built)
            names.append(channel.name);
        return names;
    }
    for (const BYListItem* item : items)
        names.append(item->itemName());
    return names;
}

QStringList BYDetailsList::topNames() const
{
    return namesOf(m_topView, m_chosen);
}

QStringList BYDetailsList::bottomNames() const
{
    return namesOf(m_bottomView, m_unchosen);
}

void BYDetailsList::itemRespondFromListBarClickWithItemName(const QString& title)
{
    if (!m_items.empty()) {
        markByTitle(title);
        return;
    }
    for (int k = 0; k < m_chosen.size(); ++k) {
        if (m_chosen.at(k).name == title)
            m_selectKey = k;
    }
    m_pendingMark = [this, title] { markByTitle(title); };
}

void BYDetailsList::setSelectedItem(const Menu& menu)
{
    if (!m_items.empty()) {
        markByType(menu.type);
        return;
    }
    m_pendingMark = [this, type = menu.type] { markByType(type); };
}

void BYDetailsList::markByTitle(const QString& title)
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

void BYDetailsList::markByType(int type)
{
    for (BYListItem& item : m_items)
        item.setMarked(item.menu().type == type);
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
    if (top() >= 0)
        makeItems();
}

void BYDetailsList::setViewport(double contentTop, double height)
{
    m_viewTop = contentTop;
    m_viewHeight = qMax(0.0, height);
    // Chips reach one view height beyond each edge; they are found again once the shown part
    // comes within half a view height of the band's edge.
    const double margin = m_viewHeight / 2;
    if (m_viewTop - margin < m_bandTop || m_viewTop + m_viewHeight + margin > m_bandBottom || m_viewHeight == 0)
        updateChips();
}

void BYDetailsList::itemChanged(BYListItem& item, BYListItem::Change what)
{
    if (ChannelChip* chip = item.chip())
        chip->itemChanged(what);
    if (what == BYListItem::FrameChange || what == BYListItem::DraggingChange)
        scheduleChips();
}

void BYDetailsList::scheduleChips()
{
    // An item moves from inside a pill's own touch handling: the chips follow on a later turn
    // of the loop, once that handling is over, and once for all the items a layout moved.
    if (m_chipsDue)
        return;
    m_chipsDue = true;
    QMetaObject::invokeMethod(this, [this] {
        if (m_chipsDue)
            updateChips();
    }, Qt::QueuedConnection);
}

void BYDetailsList::updateChips()
{
    m_chipsDue = false;
    m_bandTop = m_viewTop - m_viewHeight;
    m_bandBottom = m_viewTop + 2 * m_viewHeight;
    QList<BYListItem*> near;
    if (m_viewHeight > 0) {
        for (BYListItem& item : m_items) {
            const QRectF frame = item.frame();
            if (item.dragging() || (frame.bottom() >= m_bandTop && frame.top() <= m_bandBottom))
                near.append(&item);
        }
    }
    m_chips->show(near);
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
