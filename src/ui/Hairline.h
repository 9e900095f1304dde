#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// What an item reads as `Hairline.width`: the thickness of the app's 0.5 pt lines (separators,
// rules between buttons, rectangles' `border.width`) in the window the item is shown in, kept
// up to date as the item moves to another window or the window to another screen.
class HairlineAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width NOTIFY widthChanged FINAL)
public:
    explicit HairlineAttached(QObject* attachee);

    qreal width() const { return m_width; }

signals:
    void widthChanged();

private:
    void follow(QQuickWindow* window);
    void update();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_screenConnection;
    qreal m_width;
};

// The app's one rule for 0.5 pt lines. A line thinner than a device pixel covers no pixel's
// centre at some positions and is then not drawn at all (at ratio 1, a 0.5 pt separator at
// y 120.5 vanishes while one at y 120 shows), so a hairline is a whole number of device pixels:
// the whole number nearest to 0.5 pt, and at least one. A rectangle that many device pixels
// thick covers exactly that many rows (or columns) of pixel centres wherever it lies, a
// fractional position or scroll offset included, so no position needs rounding. A rectangle's
// border is drawn inside it, and with this width it too keeps at least one device pixel.
//   Rectangle { y: row.height - Hairline.width; width: row.width; height: Hairline.width }
//   Rectangle { border.width: Hairline.width }
// An item outside any window, and an object that is no item, get the primary screen's width.
class Hairline : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Hairline is only read as an attached property: Hairline.width")
    QML_ATTACHED(HairlineAttached)
public:
    // The thickness in points of a hairline at this device pixel ratio: 1 at ratio 1, 0.5 at
    // ratio 2, 2/3 at ratios 1.5 and 3. A ratio that is not a positive number counts as 1.
    static qreal widthAt(qreal devicePixelRatio);

    static HairlineAttached* qmlAttachedProperties(QObject* object) { return new HairlineAttached(object); }
};
