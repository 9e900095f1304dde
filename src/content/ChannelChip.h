#pragma once

#include "content/BYListItem.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What one channel pill of the editor binds to: the grid's item of that channel (BYListItem)
// as properties, and the pill's taps, long press and pan events. The grid makes one only while
// the channel is near the shown part of the grid (ChannelChips), so a long channel list costs
// objects for what shows.
class ChannelChip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Channel chips are made by the channel grid")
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
    // Pan gesture states as the view reports them (BYListItem::PanState).
    enum PanState {
        Began = BYListItem::Began,
        Changed = BYListItem::Changed,
        Ended = BYListItem::Ended,
        Cancelled = BYListItem::Cancelled
    };
    Q_ENUM(PanState)

    explicit ChannelChip(BYListItem* item, QObject* parent = nullptr);

    BYListItem* item() const { return m_item; }
    QString itemName() const { return m_item->itemName(); }
    double x() const { return m_item->frame().x(); }
    double y() const { return m_item->frame().y(); }
    double width() const { return m_item->frame().width(); }
    double height() const { return m_item->frame().height(); }
    bool dragging() const { return m_item->dragging(); }
    int z() const { return m_item->z(); }
    bool marked() const { return m_item->marked(); }
    bool badgeVisible() const { return m_item->badgeVisible(); }
    bool hiddenBtnVisible() const { return m_item->hiddenBtnVisible(); }
    bool panAttached() const { return m_item->panAttached(); }
    bool longPressAttached() const { return m_item->longPressAttached(); }
    int location() const { return m_item->location(); }

    Q_INVOKABLE void longPress() { m_item->longPress(); }
    Q_INVOKABLE void tapped() { m_item->tapped(); }
    Q_INVOKABLE void pangestureOperation(int state, double dx, double dy)
    {
        m_item->pangestureOperation(state, dx, dy);
    }

    // The item changed: the matching property signal.
    void itemChanged(BYListItem::Change what);

signals:
    void frameChanged();
    void draggingChanged();
    void zChanged();
    void markedChanged();
    void stateChanged();

private:
    BYListItem* m_item;
};
