#pragma once

#include "ui/OverlayPopup.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A share pop-up: an overlay pop-up whose animations run 0.2 s, on the panels' own surface.
class SharePopup : public OverlayPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QColor surfaceColor READ surfaceColor CONSTANT FINAL)
public:
    static constexpr int AnimationMs = 200;

    // The panel's or card's own colour: white at alpha 0.9.
    static QColor surfaceColor() { return QColor::fromRgbF(1, 1, 1, 0.9f); }

protected:
    explicit SharePopup(QObject* parent = nullptr) : OverlayPopup(parent, AnimationMs) {}
};
