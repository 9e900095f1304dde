#pragma once

#include "model/UserMenu.h"

#include <QString>
#include <QVariantMap>

// What one tile of the member tab's grid shows (drawn by FunctionCell.qml): an icon above a
// title. A menu entry gives its name (else the built-in title of its key) and its icon address,
// the key's built-in image standing in until the icon loads; a fixed tile gives an image name
// and a title.
class FunctionCell
{
public:
    // A menu entry of the member record.
    void update(const UserMenu& entry);
    // A fixed tile: "icon" names the image, "des" is the title. The dictionary is kept.
    void setDict(const QVariantMap& dict);
    QVariantMap dict() const { return m_dict; }

    QString title() const { return m_title; }
    // The built-in image's name, shown until the icon loads (empty for none).
    QString image() const { return m_image; }
    // The icon's address (empty for none).
    QString iconUrl() const { return m_iconUrl; }

private:
    QVariantMap m_dict;
    QString m_title;
    QString m_image;
    QString m_iconUrl;
};
