/*
 * Builds a white QML window from inline source, finds the red item named "card", and checks
 * Frame::screenShotFromView on it. The clip rectangle is given in the card's own coordinates. The
 * picture has the card's size, shows the card and its child inside the clip, and is transparent
 * outside it. A null view gives a null image.
 */
#include "ui/Frame.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// A view's picture at its own size, clipped to a rectangle of its own coordinates.
class ScreenshotTest : public QObject
{
    Q_OBJECT
private slots:
    void clippedToTheRectangle()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Window {\n"
                          "  width: 200; height: 120; visible: true; color: 'white'\n"
                          "  Rectangle { objectName: 'card'; x: 40; y: 30; width: 100; height: 50\n"
                          "    color: '#ff0000'\n"
                          "    Rectangle { x: 10; y: 10; width: 20; height: 20; color: '#0000ff' } }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(window);
        // The window must be exposed before grabbing, so that the scene has been rendered at least
        // once.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* card = window->findChild<QQuickItem*>(QStringLiteral("card"));
        QVERIFY(card);

        // The clip covers the card's top-left corner and all of its 20x20 blue child, which sits
        // at 10,10.
        const QImage shot = Frame::screenShotFromView(card, QRectF(0, 0, 35, 35));
        // The size is the card's 100x50, not the clip's 35x35 or the window's 200x120.
        QCOMPARE(shot.size(), QSize(100, 50));
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::red));    // the card itself
        QCOMPARE(QColor(shot.pixel(15, 15)), QColor(Qt::blue)); // its child
        QCOMPARE(qAlpha(shot.pixel(60, 25)), 0);                // outside the clip: nothing

        QVERIFY(Frame::screenShotFromView(nullptr, QRectF(0, 0, 10, 10)).isNull());
    }
};

QTEST_MAIN(ScreenshotTest)
#include "tst_screenshot.moc"
