#pragma once

#include "model/Menu.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <functional>

class BYDetailsList;

// One channel button of the channel editor's grid. Its frame is in the grid's coordinates; the
// grid (BYDetailsList) owns it and keeps it in exactly one of its two lists: the chosen channels
// (`location` 0) or the unchosen ones (`location` 1).
//
// Outside sort mode a transparent cover button (`hiddenBtnVisible`) takes the taps; in sort mode
// it hides, taps reach the item itself and chosen items of a non-zero channel type can be
// dragged. Channels of type 0 can be neither dragged nor removed; "推荐" has no badge and no long
// press, so the fixed first channel stays first.
class BYListItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Channel buttons are made by the channel grid")
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
    Q_PROPERTY(double x READ x NOTIFY frameChanged)
    Q_PROPERTY(double y READ y NOTIFY frameChanged)
    Q_PROPERTY(double width READ width NOTIFY frameChanged)
    Q_PROPERTY(double height READ height NOTIFY frameChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(int z READ z NOTIFY zChanged)
    Q_PROPERTY(bool marked READ marked NOTIFY markedChanged)
    Q_PROPERTY(bool badgeVisible READ badgeVisible NOTIFY stateChanged)
    Q_PROPERTY(bool hiddenBtnVisible READ hiddenBtnVisible NOTIFY stateChanged)
    Q_PROPERTY(bool panAttached READ panAttached NOTIFY stateChanged)
    Q_PROPERTY(bool longPressAttached READ longPressAttached NOTIFY stateChanged)
    Q_PROPERTY(int location READ location NOTIFY stateChanged)
public:
    // Pan gesture states as the view reports them.
    enum PanState { Began = 1, Changed = 2, Ended = 3, Cancelled = 4 };
    Q_ENUM(PanState)

    using OperationBlock = std::function<void(int code, const QString& title, int position)>;

    BYListItem(BYDetailsList* list, const Menu& menu, const QRectF& frame, int location,
               QObject* parent = nullptr);
    ~BYListItem() override;

    // Sets the title and makes the item's controls: the badge (not for "推荐") with the long
    // press attached, and the cover button.
    void setItemName(const QString& name);

    QString itemName() const { return m_itemName; }
    const Menu& menu() const { return m_menu; }
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    double x() const { return m_frame.x(); }
    double y() const { return m_frame.y(); }
    double width() const { return m_frame.width(); }
    double height() const { return m_frame.height(); }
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

    void setLongPressBlock(std::function<void()> block) { m_longPressBlock = std::move(block); }
    void setOperationBlock(OperationBlock block) { m_operationBlock = std::move(block); }

    // "sortBtnClick" (the grid hands it to each of its items): sort mode flips.
    void sortButtonClick();
    // The long press (1 s): switches sort mode on through the host and lets the finger drag on.
    Q_INVOKABLE void longPress();
    // A tap: through the cover button outside sort mode, on the item itself in sort mode.
    Q_INVOKABLE void tapped();
    void operationWithHidBtn();
    void operationWithoutHidBtn();
    void changeFromTopToBottom();
    void changeFromBottomToTop();
    // One pan event; `translation` is the movement since the previous event.
    Q_INVOKABLE void pangestureOperation(int state, double dx, double dy);

    // Whether a point lies in the area of the chosen items: the rows above the last, and the
    // last row up to its last item.
    bool whetherInAreaWithArray(int count, const QPointF& point) const;
    // The bottom limit of the chosen grid for its current size.
    int TopViewMaxY() const;

    void animationForTopView();
    void animationForBottomView();
    void animationForWholeView();

signals:
    void frameChanged();
    void draggingChanged();
    void zChanged();
    void markedChanged();
    void stateChanged();

private:
    void report(int code, const QString& title, int position);
    void moveTo(int location, int index);

    BYDetailsList* m_list;
    Menu m_menu;
    QString m_itemName;
    QRectF m_frame;
    int m_location;
    int m_z = 0;
    bool m_dragging = false;
    bool m_marked = false;
    bool m_hasBadge = false;
    bool m_badgeVisible = false;
    bool m_hasHiddenBtn = false;
    bool m_hiddenBtnVisible = false;
    bool m_panAttached = false;
    bool m_longAttached = false;
    std::function<void()> m_longPressBlock;
    OperationBlock m_operationBlock;
};
