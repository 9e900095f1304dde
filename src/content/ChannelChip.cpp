/*
 * Turns each kind of item change into the one chip signal whose properties it affects, so a pill
 * re-reads only what changed.
 */
#include "content/ChannelChip.h"

ChannelChip::ChannelChip(BYListItem* item, QObject* parent) : QObject(parent), m_item(item)
{
}

void ChannelChip::itemChanged(BYListItem::Change what)
{
    switch (what) {
    case BYListItem::FrameChange:
        emit frameChanged();
        return;
    case BYListItem::DraggingChange:
        emit draggingChanged();
        return;
    case BYListItem::ZChange:
        emit zChanged();
        return;
    case BYListItem::MarkChange:
        emit markedChanged();
        return;
    // One change kind covers badge, cover button, pan, long press and location together.
    case BYListItem::StateChange:
        emit stateChanged();
        return;
    }
}
