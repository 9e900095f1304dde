#pragma once

#include "model/AppConfigParts.h"

#include <QRectF>
#include <QString>
#include <QVariantMap>

// One item of the share panels: a 50 pt circular platform icon with its title under it.
struct ShareItemView
{
    QRectF frame;
    QRectF iconFrame;  // ((w - 50) / 2, 5, 50, 50) inside the item
    QRectF titleFrame; // (0, icon bottom + 5, w, 20)
    QString title;
    QString icon;      // image name; empty for an item with no platform
    int tag = 0;       // the code or the item's index, handed to the action

    static ShareItemView initWithFrame(const QRectF& frame, const QString& title, const QString& icon);
    // An item for a platform entry: its title and its platform's icon.
    static ShareItemView itemWithType(const ShareConfig& config, const QRectF& frame);
    // The icon of a platform code 1-5; empty for any other.
    static QString iconForPlatform(int platform);

    // For the QML view: x, y, width, height, iconX, iconY, iconSize, titleY, title, icon, tag.
    QVariantMap toVariant() const;
};
