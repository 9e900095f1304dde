#pragma once

#include "model/Menu.h"

#include <QRectF>
#include <QString>

class BYDetailsList;
class ChannelChip;

// One channel of the channel editor's grid: its frame in the grid's coordinates and its state.
// The grid (BYDetailsList) makes one for each channel the first time it shows, holds them by
// value and keeps each in exactly one of its two lists: the chosen channels (`location` 0) or
// the unchosen ones (`location` 1). A plain value, not an object: a long channel list costs a
// few dozen bytes a channel; the chip that draws it (ChannelChip) exists only while it is near
// the shown part of the grid.
//
// Outside sort mode a transparent cover button (`hiddenBtnVisible`) takes the taps; in sort mode
// it hides, taps reach the item itself and chosen items of a non-zero channel type can be
// dragged. Channels of type 0 can be neither dragged nor removed; "推荐" has no badge and no long
// press, so the fixed first channel stays first.
class BYListItem
{
public:
    // Pan gesture states as the view reports them.
    enum PanState { Began = 1, Changed = 2, Ended = 3, Cancelled = 4 };
    // What changed, for the chip that draws the item.
    enum Change { FrameChange, DraggingChange, ZChange, MarkChange, StateChange };

    // The `key`-th channel of the list (chosen ones first); `builtChosen`: made in the chosen
    // list, so its long press and its tap's report reach the host (see BYDetailsList).
    BYListItem(BYDetailsList* list, int key, const QRectF& frame, int location, bool builtChosen);

    // Makes the item's controls for its title: the badge (not for "推荐") with the long press
    // attached, and the cover button.
    void makeControls();

    int key() const { return m_key; }
    const Menu& menu() const;
    QString itemName() const { return menu().name; }
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    bool dragging() const { return m_dragging; }
    int z() const { return m_z; }
    bool marked() const { return m_marked; }
    void setMarked(bool marked);
    bool hasBadge() const { return m_hasBadge; }
    bool badgeVisible() const { return m_hasBadge && m_badgeVisible; }
    bool hiddenBtnVisible() const { return m_hiddenBtnVisible; }
    bool panAttached() const { return m_panAttached; }
    bool longPressAttached() const { return m_longAttached; }
    int location() const { return m_location; }

    // The chip drawing the item while it is near the shown part of the grid, else nullptr.
    ChannelChip* chip() const { return m_chip; }
    void setChip(ChannelChip* chip) { m_chip = chip; }

    // "sortBtnClick" (the grid hands it to each of its items): sort mode flips.
    void sortButtonClick();
    // The long press (1 s): switches sort mode on through the host and lets the finger drag on.
    void longPress();
    // A tap: through the cover button outside sort mode, on the item itself in sort mode.
    void tapped();
    void operationWithHidBtn();
    void operationWithoutHidBtn();
    void changeFromTopToBottom();
    void changeFromBottomToTop();
    // One pan event; `dx`, `dy`: the movement since the previous event.
    void pangestureOperation(int state, double dx, double dy);

    // Whether a point lies in the area of the chosen items: the rows above the last, and the
    // last row up to its last item.
    bool whetherInAreaWithArray(int count, const QPointF& point) const;
    // The bottom limit of the chosen grid for its current size.
    int TopViewMaxY() const;

    void animationForTopView();
    void animationForBottomView();
    void animationForWholeView();

private:
    void changed(Change what);
    void report(int code, const QString& title, int position);
    void moveTo(int location, int index);
    void setDragging(bool dragging);

    BYDetailsList* m_list;
    ChannelChip* m_chip = nullptr;
    QRectF m_frame;
    int m_key;
    int m_z = 0;
    int m_location;
    bool m_builtChosen;
    bool m_dragging = false;
    bool m_marked = false;
    bool m_hasBadge = false;
    bool m_badgeVisible = false;
    bool m_hasHiddenBtn = false;
    bool m_hiddenBtnVisible = false;
    bool m_panAttached = false;
    bool m_longAttached = false;
};
