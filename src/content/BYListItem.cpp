/*
 * Carries out each grid item's behaviour: taps, the long press, the sort-mode toggle and pan drags
 * move the item between the grid's two lists (topView, bottomView), lay the frames out again and
 * send a report code to the grid. Every state change goes through changed(), which the grid passes
 * on to the item's chip when it has one. Frames always come from list positions: chosenSlot and
 * unchosenSlot give each slot, and the header follows TopViewMaxY.
 */
#include "content/BYListItem.h"

#include "content/BYDetailsList.h"

#include <QtMath>

namespace {
// The one title that gets no badge and no long press in makeControls.
const QString kFixedTitle = QStringLiteral("推荐");
} // namespace

BYListItem::BYListItem(BYDetailsList* list, int key, const QRectF& frame, int location, bool builtChosen)
    : m_list(list), m_frame(frame), m_key(key), m_location(location), m_builtChosen(builtChosen)
{
}

const Menu& BYListItem::menu() const
{
    return m_list->channel(m_key);
}

void BYListItem::changed(Change what)
{
    m_list->itemChanged(*this, what);
}

void BYListItem::makeControls()
{
    // Guarded by m_hasBadge so a second call leaves the badge's visibility and the long press as
    // they are; the badge starts hidden until sort mode shows it.
    if (itemName() != kFixedTitle && !m_hasBadge) {
        m_hasBadge = true;
        m_badgeVisible = false;
        m_longAttached = true;
    }
    if (!m_hasHiddenBtn) {
        m_hasHiddenBtn = true;
        m_hiddenBtnVisible = true;
    }
}

void BYListItem::setFrame(const QRectF& frame)
{
    // No signal when nothing changed, so a pill re-reads its frame only on a real move.
    if (m_frame == frame)
        return;
    m_frame = frame;
    changed(FrameChange);
}

void BYListItem::setMarked(bool marked)
{
    if (m_marked == marked)
        return;
    m_marked = marked;
    changed(MarkChange);
}

void BYListItem::sortButtonClick()
{
    // Only chosen items flip their badge; the pan is attached only in sort mode (cover hidden), in
    // the chosen list and for a non-zero type. Example: a chosen type 2 item with its cover shown
    // loses the cover and becomes draggable.
    if (m_location == 0 && m_hasBadge)
        m_badgeVisible = !m_badgeVisible;
    m_hiddenBtnVisible = !m_hiddenBtnVisible;
    m_panAttached = !m_hiddenBtnVisible && m_location == 0 && menu().type != 0;
    changed(StateChange);
}

void BYListItem::longPress()
{
    // Works only outside sort mode, and only on items whose long press was attached.
    if (!m_longAttached || !m_hiddenBtnVisible)
        return;
    // Only an item made in the chosen list asks the host for sort mode.
    if (m_builtChosen)
        m_list->longPressed();
    // Attaches the pan at once, so the finger that pressed can keep dragging.
    if (m_location == 0 && menu().type != 0 && !m_panAttached) {
        m_panAttached = true;
        changed(StateChange);
    }
}

void BYListItem::tapped()
{
    if (m_hiddenBtnVisible)
        operationWithHidBtn();
    else
        operationWithoutHidBtn();
}

void BYListItem::operationWithHidBtn()
{
    // Outside sort mode a chosen item reports code 0 without moving; an unchosen one goes to the
    // end of the chosen list.
    if (m_location == 0) {
        report(0, itemName(), 0);
        animationForWholeView();
    } else {
        changeFromBottomToTop();
    }
}

void BYListItem::operationWithoutHidBtn()
{
    // Type 0 channels stay where they are in sort mode.
    if (menu().type == 0)
        return;
    if (m_location == 0) {
        changeFromTopToBottom();
        return;
    }
    // An unchosen item joining in sort mode gets the badge and the pan, like the chosen items
    // around it.
    m_badgeVisible = true;
    m_panAttached = true;
    changed(StateChange);
    changeFromBottomToTop();
}

void BYListItem::moveTo(int location, int index)
{
    // Taking it out of both lists keeps it in exactly one; the index is clamped, so 9 into a list
    // of 5 appends at 5.
    m_list->topView().removeOne(this);
    m_list->bottomView().removeOne(this);
    QList<BYListItem*>& target = location == 0 ? m_list->topView() : m_list->bottomView();
    target.insert(qBound(0, index, int(target.size())), this);
    m_location = location;
}

void BYListItem::changeFromTopToBottom()
{
    moveTo(1, 0);
    m_badgeVisible = false;
    m_panAttached = false;
    setDragging(false);
    changed(StateChange);
    report(3, itemName(), 0);
    animationForWholeView();
}

void BYListItem::changeFromBottomToTop()
{
    moveTo(0, int(m_list->topView().size()));
    changed(StateChange);
    report(4, itemName(), 0);
    animationForWholeView();
}

bool BYListItem::whetherInAreaWithArray(int count, const QPointF& point) const
{
    const double x = point.x();
    const double y = point.y();
    const double w = m_list->itemWidth();
    // Example: count 6 gives rest 2, f 2, rowsAbove 45; y in (0, 60] counts at any x up to the
    // screen width, y in (60, 105] only up to x = 2·(w + 15) + 15.
    const int rest = count % 4;
    const int f = rest == 0 ? 4 : rest;
    const double rowsAbove = ((count - 1) / 4) * BYDetailsList::RowPitch;
    if (x <= 0)
        return false;
    if (x <= m_list->screenWidth() && y > 0 && y <= rowsAbove + 15)
        return true;
    return x <= f * (w + 15) + 15 && y > rowsAbove + 15 && y <= rowsAbove + 60;
}

int BYListItem::TopViewMaxY() const
{
    return BYDetailsList::topViewMaxY(int(m_list->topView().size()));
}

void BYListItem::pangestureOperation(int state, double dx, double dy)
{
    if (!m_panAttached)
        return;
    // Each pan event, Began included, lifts the item above every other.
    m_z = m_list->raiseToFront();
    changed(ZChange);
    QRectF moved = m_frame.translated(dx, dy);

    switch (state) {
    case Began:
        setDragging(true);
        // The drag starts with the frame grown by 2 points on each side; Ended and Cancelled do
        // not shrink it, but animationForWholeView then gives it its slot's size again.
        setFrame(moved.adjusted(-2, -2, 2, 2));
        return;
    case Ended:
    case Cancelled:
        // A cancelled drag (the view lost the touch) settles like an ended one rather than
        // leaving the item where the finger let go.
        setFrame(moved);
        setDragging(false);
        animationForWholeView();
        return;
    case Changed:
        break;
    default:
        return;
    }

    setFrame(moved);
    const QPointF centre = m_frame.center();
    const double w = m_list->itemWidth();
    QList<BYListItem*>& top = m_list->topView();
    if (whetherInAreaWithArray(int(top.size()), centre)) {
        // Example with w 75: centre (200, 100) gives col floor(95/90) + 1 = 2 and row floor(40/45)
        // + 1 = 1, so p is 6.
        const int col = centre.x() <= w + 30 ? 0 : int(std::floor((centre.x() - w - 30) / (w + 15))) + 1;
        const int row = centre.y() <= 60 ? 0 : int(std::floor((centre.y() - 60) / 45)) + 1;
        int p = col + 4 * row;
        m_list->topView().removeOne(this);
        m_list->bottomView().removeOne(this);
        // `top` is the grid's own list, so `left` counts the chosen items without this one.
        const int left = int(top.size());
        if (p == 0)
            p = 1;
        if (p >= left)
            p = left - 1;
        // Never before the fixed first channel and never -1: with one channel left the item
        // goes after it, with none it is the only one.
        if (p < 1)
            p = qMin(1, left);
        top.insert(p, this);
        m_location = 0;
        // Skips this item, so the dragged one stays under the finger while the others make room.
        animationForTopView();
        report(1, itemName(), p);
    } else if (centre.y() < TopViewMaxY() + 50) {
        moveTo(0, int(top.size()));
        animationForTopView();
        report(2, itemName(), 0);
    } else if (centre.y() > TopViewMaxY() + 50) {
        changeFromTopToBottom();
    }
}

void BYListItem::animationForTopView()
{
    const QList<BYListItem*>& top = m_list->topView();
    for (int k = 0; k < top.size(); ++k) {
        if (top.at(k) != this)
            top.at(k)->setFrame(m_list->chosenSlot(k));
    }
}

void BYListItem::animationForBottomView()
{
    const QList<BYListItem*>& bottom = m_list->bottomView();
    const int topCount = int(m_list->topView().size());
    for (int i = 0; i < bottom.size(); ++i) {
        if (bottom.at(i) != this)
            bottom.at(i)->setFrame(m_list->unchosenSlot(i, topCount, true));
    }
    m_list->setHeaderFrame(
        QRectF(0, TopViewMaxY(), m_list->screenWidth(), BYDetailsList::HeaderHeight));
}

void BYListItem::animationForWholeView()
{
    const QList<BYListItem*>& top = m_list->topView();
    const QList<BYListItem*>& bottom = m_list->bottomView();
    for (int k = 0; k < top.size(); ++k)
        top.at(k)->setFrame(m_list->chosenSlot(k));
    for (int i = 0; i < bottom.size(); ++i)
        bottom.at(i)->setFrame(m_list->unchosenSlot(i, int(top.size()), true));
    m_list->setHeaderFrame(
        QRectF(0, TopViewMaxY(), m_list->screenWidth(), BYDetailsList::HeaderHeight));
}

void BYListItem::setDragging(bool dragging)
{
    if (m_dragging == dragging)
        return;
    m_dragging = dragging;
    changed(DraggingChange);
}

void BYListItem::report(int code, const QString& title, int position)
{
    m_list->report(code, title, position);
    // An item made in the chosen list marks itself when tapped. Only a tap makes the channel
    // the feed's current one; a channel dragged, added or taken out leaves the mark where it is.
    if (m_builtChosen && code == 0)
        m_list->itemRespondFromListBarClickWithItemName(title);
}
