// The full-screen channel drop-down in a window: shown over its overlay, which fades in to 0.3
// beneath it; pills dragged with the mouse reorder the menu's own lists (the configuration keeps
// its order) and the grid draws the new order; dismissing fades and removes both.
#include "PlatformFakes.h"
#include "ChannelSamples.h"
#include "QmlWindowFixture.h"
#include "TestSupport.h"

#include "content/DetachedMenus.h"
#include "core/ConfigManger.h"
#include "model/MenuList.h"
#include "ui/AppScreen.h"
#include "ui/Overlays.h"

#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

class ChannelGridMenuTest : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;

    QQuickWindow* window() const { return qml.window(); }

    QQuickItem* named(const QString& name) const
    {
        return QmlWindowFixture::findItem(window()->contentItem(),
                                          [&name](QQuickItem* item) { return item->objectName() == name; });
    }
    // The pills drawn with that title, top first (each channel shows once in each section).
    QList<QQuickItem*> pills(const QString& title) const
    {
        QList<QQuickItem*> found;
        collectPills(window()->contentItem(), title, found);
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return found;
    }
    static void collectPills(QQuickItem* item, const QString& title, QList<QQuickItem*>& out)
    {
        if (item->objectName() == QStringLiteral("menuPill") && item->property("title").toString() == title)
            out.append(item);
        for (QQuickItem* child : item->childItems())
            collectPills(child, title, out);
    }
    static QPoint centre(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(window(), from + (to - from) * i / 8, 10);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to, 10);
        QmlWindowFixture::settle();
    }

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void init()
    {
        qml.open(std::make_shared<TestEnvironment>(), QUrl(QStringLiteral("qrc:/Yarrowlet/ui/AppWindow.qml")));
        QVERIFY(window());
        AppScreen::setSize(QSizeF(375, 667));
        installChannels(6);
    }
    void cleanup()
    {
        qml.close();
        QVERIFY_NO_QML_PROBLEMS();
    }

    void showDragAndDismiss()
    {
        auto clock = ManualClock::install();
        const QImage before = window()->grabWindow();
        QPointer<HMangerMenu> menu = new HMangerMenu;
        int dismissals = 0;
        menu->setDismissBlock([&dismissals] { ++dismissals; });
        menu->showInView();
        QmlWindowFixture::settle();
        QCOMPARE(Overlays::shared()->popups().last(), menu.data());

        // The overlay lies beneath the menu and darkens what is below the menu to 0.3 black.
        QQuickItem* overlay = named(QStringLiteral("menuOverlay"));
        QQuickItem* grid = named(QStringLiteral("channelGridMenu"));
        QVERIFY(overlay && grid);
        QCOMPARE(overlay->parentItem(), grid->parentItem());
        QVERIFY(overlay->parentItem()->childItems().indexOf(overlay)
                < overlay->parentItem()->childItems().indexOf(grid));
        QTRY_COMPARE(overlay->opacity(), 0.3);
        const QImage shown = window()->grabWindow();
        const QPoint below(20, 667 - 30);
        const int dimmed = qGray(before.pixel(below)) * 7 / 10;
        QVERIFY(qAbs(qGray(shown.pixel(below)) - dimmed) <= 4);
        QVERIFY(qGray(shown.pixel(20, 400)) > 235); // the menu's white grid

        // The fourth channel dragged onto the second place of the first section.
        drag(centre(pills(QStringLiteral("频道3")).first()), centre(pills(QStringLiteral("频道1")).first()));
        const QStringList reordered{"频道0", "频道3", "频道1", "频道2", "频道4", "频道5"};
        QCOMPARE(names(menu->menus().at(0)), reordered);
        QCOMPARE(names(ConfigManger::manger()->menu()->menus()).at(3), QStringLiteral("频道3"));
        const QList<QQuickItem*> moved = pills(QStringLiteral("频道3"));
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.first()->mapToScene(QPointF()).x(),
                 pills(QStringLiteral("频道0")).first()->mapToScene(QPointF()).x() + 375 / 4.0);
        // From the first section to the end of the second.
        drag(centre(pills(QStringLiteral("频道4")).first()), centre(pills(QStringLiteral("频道5")).last()) + QPoint(90, 0));
        QCOMPARE(names(menu->menus().at(0)), (QStringList{"频道0", "频道3", "频道1", "频道2", "频道5"}));
        QCOMPARE(names(menu->menus().at(1)).last(), QStringLiteral("频道4"));
        // The first pill of a section stays, and nothing goes in front of it.
        drag(centre(pills(QStringLiteral("频道0")).first()), centre(pills(QStringLiteral("频道2")).first()));
        drag(centre(pills(QStringLiteral("频道2")).first()), centre(pills(QStringLiteral("频道0")).first()));
        QCOMPARE(names(menu->menus().at(0)), (QStringList{"频道0", "频道3", "频道1", "频道2", "频道5"}));
        QCOMPARE(dismissals, 0); // no drag taps

        // A touch on the overlay: both fade out, then both are removed.
        QTest::mouseClick(window(), Qt::LeftButton, {}, below);
        QCOMPARE(dismissals, 1);
        QVERIFY(menu->isDismissed());
        QTRY_COMPARE(overlay->opacity(), 0.0);
        QTRY_COMPARE(grid->opacity(), 0.0);
        QVERIFY(Overlays::shared()->popups().contains(menu.data()));
        clock->advance(0.25);
        QVERIFY(!Overlays::shared()->popups().contains(menu.data()));
        QTRY_VERIFY(!menu);
        QmlWindowFixture::settle();
        QVERIFY(!named(QStringLiteral("menuOverlay")));
    }

    // A tap in the first section picks that channel and dismisses; the second section picks nothing.
    void tapPicksFromTheFirstSection()
    {
        QPointer<HMangerMenu> menu = new HMangerMenu;
        int picked = -1;
        menu->setSelectedblock([&picked](int index, const Menu&) { picked = index; });
        menu->showInView();
        QmlWindowFixture::settle();
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre(pills(QStringLiteral("频道2")).last()));
        QCOMPARE(picked, -1);
        QVERIFY(!menu->isDismissed());
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre(pills(QStringLiteral("频道2")).first()));
        QCOMPARE(picked, 2);
        QVERIFY(menu->isDismissed());
    }
};

QML_WINDOW_TEST_MAIN(ChannelGridMenuTest)
#include "tst_channelgridmenu.moc"
