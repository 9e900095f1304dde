#include "KnownScreens.h"
#include "QmlWindowFixture.h"
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "content/HomeViewController.h"
#include "core/Interface.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"
#include "ui/Overlays.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"
#include "ui/WindowPresenter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

// A screen whose view is a small QML file of the test.
class ProbeScreen : public BaseViewController
{
    Q_OBJECT
public:
    explicit ProbeScreen(QUrl view) : m_view(std::move(view)) {}
    QUrl viewUrl() const override { return m_view; }

private:
    QUrl m_view;
};

// A pop-up controller as the overlay lists them.
class ProbePopup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl viewUrl READ viewUrl CONSTANT)
public:
    explicit ProbePopup(QUrl view) : m_view(std::move(view)) {}
    QUrl viewUrl() const { return m_view; }

private:
    QUrl m_view;
};

class TestQmlViews : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;
    QTemporaryDir probes;
    QUrl probeView;
    QUrl countingView;
    QUrl scrollingView;

    QQuickWindow* window() const { return qml.window(); }
    static void settle() { QmlWindowFixture::settle(); }

    // The first visible item of the window that shows `text`, else null.
    QQuickItem* shownText(const QString& text) const
    {
        const auto items = window()->findChildren<QQuickItem*>();
        const auto found = std::find_if(items.begin(), items.end(), [&](QQuickItem* item) {
            return item->isVisible() && item->property("text").toString() == text;
        });
        return found == items.end() ? nullptr : *found;
    }

    // One notch of the mouse wheel, turned towards the user, over the middle of the window.
    void wheelNotch() const
    {
        const QPointF at(window()->width() / 2.0, window()->height() / 2.0);
        QWheelEvent turn(at, window()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window(), &turn);
    }

    // A view file of the test: an item with the controller and the given body. Empty on failure.
    QUrl writeProbe(const QString& name, const QByteArray& body) const
    {
        QFile file(probes.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QUrl();
        file.write("import QtQuick\nItem {\n    required property QtObject controller\n" + body + "}\n");
        return QUrl::fromLocalFile(file.fileName());
    }

private slots:
    void initTestCase()
    {
        QmlWindowFixture::collectQmlProblems();
        probeView = writeProbe(QStringLiteral("ProbeView.qml"),
                               "    Text { text: controller.objectName; textFormat: Text.PlainText }\n");
        // A view that marks its controller each time one is made for it.
        countingView = writeProbe(QStringLiteral("CountingView.qml"),
                                  "    Component.onCompleted: controller.objectName += \"|\"\n");
        // A view like the feed under the sign-in: it marks its controller for each wheel turn and
        // each click that reaches it.
        scrollingView = writeProbe(QStringLiteral("ScrollingView.qml"),
                                   "    MouseArea {\n        anchors.fill: parent\n"
                                   "        onWheel: (wheel) => { controller.objectName += \"wheel\" }\n"
                                   "        onClicked: controller.objectName += \"tap\"\n    }\n");
        QVERIFY(!probeView.isEmpty() && !countingView.isEmpty() && !scrollingView.isEmpty());
        registerKnownScreens();
    }

    void init()
    {
        qml.open(std::make_shared<TestEnvironment>(), QUrl(QStringLiteral("qrc:/Yarrowlet/ui/AppWindow.qml")));
        QVERIFY(window());
    }

    void cleanup()
    {
        qml.close();
        QVERIFY_NO_QML_PROBLEMS();
    }

    void windowIsThePhoneScreen()
    {
        QCOMPARE(window()->width(), 375);
        QCOMPARE(window()->height(), 667);
        QCOMPARE(Overlays::shared()->screenHeight(), 667.0);
    }

    void stacksOverlaysAndWebPageRender()
    {
        auto* root = new ProbeScreen(probeView);
        root->setTitle(QStringLiteral("首页"));
        auto* nav = new BaseNavigationController(root);
        WindowPresenter::shared()->setRootViewController(nav);
        settle();
        auto* second = new ProbeScreen(probeView);
        second->setRightItem(QStringLiteral("编辑"));
        nav->pushViewController(second, true);
        second->showHudInView(QString());
        settle();
        nav->popViewControllerAnimated(true);
        settle();

        auto* web = new BaseWebController(QStringLiteral("about:blank"));
        WindowPresenter::shared()->present(web, true);
        settle();
        web->setLeftBarItems();
        web->webViewProgress(0.5);

        root->showHint(QStringLiteral("<b>纯文本</b>"));
        StatusHud::showError(QStringLiteral("当前网络不稳定，请稍后重试！"));
        ShowAlert({QStringLiteral("提示"), QStringLiteral("两个按钮"),
                   {QStringLiteral("取消"), QStringLiteral("确定")}, nullptr});
        ShowActionSheet(QString(), {QStringLiteral("拍照"), QStringLiteral("取消")}, nullptr);
        ProbePopup popup(probeView);
        Overlays::shared()->addPopup(&popup);
        settle();
        Overlays::shared()->tapButton(1);
        Overlays::shared()->tapButton(0);
        Overlays::shared()->removePopup(&popup);
        web->close();
        settle();
        // The popped screen's page went with it; the root screen is still shown.
        QCOMPARE(WindowPresenter::shared()->visibleViewController(), nav);
        QVERIFY(window()->isVisible());
    }

    // Each screen's view is made once however the screen is shown: as the window's root, at
    // the root of a stack, pushed on one, presented over the window, and again when another
    // stack takes the window.
    void eachViewMadeOnce()
    {
        const auto made = [](const BaseViewController* screen) { return screen->objectName().count(u'|'); };
        auto* alone = new ProbeScreen(countingView);
        WindowPresenter::shared()->setRootViewController(alone);
        settle();
        QCOMPARE(made(alone), 1);

        auto* root = new ProbeScreen(countingView);
        auto* nav = new BaseNavigationController(root);
        WindowPresenter::shared()->setRootViewController(nav);
        settle();
        QCOMPARE(made(root), 1);
        auto* pushed = new ProbeScreen(countingView);
        nav->pushViewController(pushed, false);
        settle();
        QCOMPARE(made(pushed), 1);
        QCOMPARE(made(root), 1);

        auto* presented = new ProbeScreen(countingView);
        WindowPresenter::shared()->present(presented, false);
        settle();
        QCOMPARE(made(presented), 1);
        QCOMPARE(made(pushed), 1);

        WindowPresenter::shared()->dismiss(false);
        auto* next = new ProbeScreen(countingView);
        WindowPresenter::shared()->setRootViewController(new BaseNavigationController(next));
        settle();
        QCOMPARE(made(next), 1);
    }

    // Input goes to the top screen only: with a screen pushed over the root screen, presented
    // over it or an alert over it, neither a wheel turn nor a click reaches its view.
    void inputGoesToTheTopScreenOnly()
    {
        auto* root = new ProbeScreen(scrollingView);
        auto* nav = new BaseNavigationController(root);
        WindowPresenter::shared()->setRootViewController(nav);
        settle();
        const QPoint middle(187, 560); // below the alert box
        ulong timestamp = 1000;
        const auto turnWheelAndClick = [&] {
            QWheelEvent turn(middle, window()->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            turn.setTimestamp(timestamp += 50);
            QCoreApplication::sendEvent(window(), &turn);
            QTest::mouseClick(window(), Qt::LeftButton, {}, middle);
            settle();
        };
        const auto rootUntouched = [&] { return root->objectName().isEmpty(); };

        nav->pushViewController(new ProbeScreen(probeView), false);
        settle();
        turnWheelAndClick();
        QVERIFY(rootUntouched());
        nav->popViewControllerAnimated(false);
        settle();

        WindowPresenter::shared()->present(new ProbeScreen(probeView), false);
        settle();
        turnWheelAndClick();
        QVERIFY(rootUntouched());
        WindowPresenter::shared()->dismiss(false);
        settle();

        ShowAlert({QStringLiteral("提示"), QString(), {QStringLiteral("确定")}, nullptr});
        settle();
        turnWheelAndClick();
        QVERIFY(rootUntouched());
        Overlays::shared()->tapButton(0);
        settle();

        // With nothing over it, its view takes both.
        turnWheelAndClick();
        QVERIFY(root->objectName().contains(QStringLiteral("wheel")));
        QVERIFY(root->objectName().contains(QStringLiteral("tap")));
    }

    // An alert never outgrows the window: with a long text from the service (a notification of
    // 1,400 characters, a 40-line release note) its buttons are drawn inside the window and a
    // real click answers it; the text scrolls in the box instead.
    void longAlertKeepsItsButtonsInTheWindow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("buttons");
        QString notice;
        while (notice.size() < 1400)
            notice += QStringLiteral("尊敬的会员，系统将于今晚进行升级维护，期间分享收益照常结算。");
        notice.truncate(1400);
        QStringList lines;
        for (int line = 1; line <= 40; ++line)
            lines << QStringLiteral("%1. 修复了若干问题并优化体验").arg(line);
        QString longTitle;
        for (int word = 0; word < 200; ++word)
            longTitle += QStringLiteral("通知标题");
        QTest::newRow("1,400-character notification") << "通知" << notice << QStringList{"知道了"};
        QTest::newRow("40-line release note") << "发现新版本" << lines.join(u'\n')
                                              << QStringList{"取消", "立即更新"};
        QTest::newRow("long title, short message") << longTitle << "请稍后重试" << QStringList{"确定"};
    }
    void longAlertKeepsItsButtonsInTheWindow()
    {
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QStringList, buttons);
        // The alert's buttons are a repeater's delegates: items of the tree, not QObject children.
        const auto buttonLabel = [this](const QString& text) {
            return QmlWindowFixture::findItem(window()->contentItem(), [&text](QQuickItem* item) {
                return item->property("text").toString() == text;
            }, QmlWindowFixture::Search::VisibleItems);
        };
        int tapped = -1;
        ShowAlert({title, message, buttons, [&tapped](int index) { tapped = index; }});
        settle();
        const QRectF windowRect(0, 0, window()->width(), window()->height());
        const QImage shown = window()->grabWindow();
        QList<QRectF> buttonRects;
        for (const QString& button : buttons) {
            QQuickItem* label = buttonLabel(button);
            QVERIFY2(label, qPrintable(button));
            const QRectF rect = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
            QVERIFY2(windowRect.contains(rect), qPrintable(button));
            // Its blue text is drawn there, not hidden under the box's edge.
            bool inked = false;
            for (int x = int(rect.left()); x < int(rect.right()) && !inked; ++x) {
                for (int y = int(rect.top()); y < int(rect.bottom()) && !inked; ++y) {
                    const QColor pixel = shown.pixelColor(x, y);
                    inked = pixel.blue() > 200 && pixel.red() < 120;
                }
            }
            QVERIFY2(inked, qPrintable(button));
            buttonRects << rect;
        }

        // The texts scroll inside the box: the wheel over them moves them on, and the buttons stay.
        auto* texts = QmlWindowFixture::visibleItem(window()->contentItem(), QStringLiteral("alertTexts"));
        QVERIFY(texts);
        const QPointF overTexts = texts->mapToScene(QPointF(texts->width() / 2, texts->height() / 2));
        QWheelEvent turn(overTexts, window()->mapToGlobal(overTexts), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window(), &turn);
        QTRY_VERIFY(texts->property("contentY").toDouble() > 0);
        settle();
        QQuickItem* last = buttonLabel(buttons.last());
        QCOMPARE(last->mapRectToScene(QRectF(0, 0, last->width(), last->height())), buttonRects.last());

        QTest::mouseClick(window(), Qt::LeftButton, {}, buttonRects.last().center().toPoint());
        settle();
        QCOMPARE(tapped, int(buttons.size()) - 1);
        QVERIFY(!Overlays::shared()->alertVisible());
    }

    // An action sheet's 取消 stands apart: the choices' white block, an 8-point gap where the
    // dimmed window shows, then 取消 on its own white band at the bottom, which a click there
    // answers. A sheet without a cancel button has no gap.
    void actionSheetSetsCancelApart_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("cancel");
        QTest::newRow("the poster page's sheet")
            << QStringList{"点击预览", "识别二维码", "发送朋友", "保存图片", "取消"} << 4;
        QTest::newRow("no cancel button") << QStringList{"相机拍照", "照片图库"} << -1;
    }
    void actionSheetSetsCancelApart()
    {
        QFETCH(QStringList, buttons);
        QFETCH(int, cancel);
        int tapped = -2;
        ShowActionSheet(QString(), buttons, [&tapped](int index) { tapped = index; }, cancel);
        settle();
        const QImage shown = window()->grabWindow();
        const int x = 375 / 2 + 60; // right of the centred labels
        const int bottom = 667 - 8; // the sheet stands 8 above the window's bottom
        const auto white = [&](int y) { return shown.pixelColor(x, y) == QColor(Qt::white); };
        int choices = int(buttons.size());
        if (cancel >= 0) {
            --choices;
            // 取消: 50 high at the bottom, then the gap, then the choices' block.
            QVERIFY(white(bottom - 25));
            for (const int y : {bottom - 52, bottom - 54, bottom - 56})
                QVERIFY2(!white(y) && qGray(shown.pixel(x, y)) < 200, qPrintable(QString::number(y)));
            QVERIFY(white(bottom - 58 - 25));
        }
        const int choicesBottom = cancel >= 0 ? bottom - 58 : bottom;
        for (int i = 0; i < choices; ++i)
            QVERIFY2(white(choicesBottom - 25 - 50 * i), qPrintable(QString::number(i)));
        QVERIFY(!white(choicesBottom - 50 * choices - 4)); // above the sheet: the dimmed window
        // The lowest band answers with its own index: 取消's, or the last choice's.
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(x, bottom - 25));
        settle();
        QCOMPARE(tapped, cancel >= 0 ? cancel : int(buttons.size()) - 1);
        QVERIFY(!Overlays::shared()->alertVisible());
    }

    // An action sheet's title ("选择头像") stands on a white band of the sheet, not on the dimmed
    // window, where its grey text could not be read.
    void actionSheetTitleOnTheSheet()
    {
        ShowActionSheet(QStringLiteral("选择头像"), {QStringLiteral("相机拍照"), QStringLiteral("取消")}, nullptr);
        settle();
        QQuickItem* title = nullptr;
        for (QQuickItem* item : window()->findChildren<QQuickItem*>()) {
            if (item->objectName() == QStringLiteral("sheetTitle") && item->isVisible())
                title = item;
        }
        QVERIFY(title);
        const QRectF band = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QImage shown = window()->grabWindow();
        QCOMPARE(shown.pixelColor(int(band.left()) + 4, int(band.center().y())), QColor(Qt::white));
        bool inked = false; // the title's grey text is drawn on it
        for (int x = int(band.left()); x < int(band.right()) && !inked; ++x)
            inked = qGray(shown.pixel(x, int(band.center().y()))) < 200;
        QVERIFY(inked);
        Overlays::shared()->tapButton(1);
    }

    // The member tab scrolled to its end, covered by a pushed page while its stack grows (the
    // tab bar hides) and shrinks again, shows the same place when it is back on top.
    void coveredMemberTabKeepsItsPlace()
    {
        QJsonArray menu;
        for (int i = 0; i < 9; ++i)
            menu.append(QJsonObject{{"key", "setting"}, {"type", 1}, {"name", QString::number(i)}, {"ico", ""}});
        Interface::writeFile(QJsonObject{{"code", 0}, {"data", QJsonObject{{"memberId", "m1"}, {"appMyMenu", menu}}}},
                             QStringLiteral("usr.txt"));
        window()->resize(375, 500);
        auto* nav = new BaseNavigationController(qobject_cast<BaseViewController*>(
            ScreenRegistry::create(QStringLiteral("member/profile"))));
        WindowPresenter::shared()->setRootViewController(nav);
        settle();
        QQuickItem* grid = nullptr;
        for (QQuickItem* item : window()->findChildren<QQuickItem*>()) {
            if (item->objectName() == QStringLiteral("menuGrid"))
                grid = item;
        }
        QVERIFY(grid);
        const double end = grid->property("contentHeight").toDouble() - grid->height();
        QVERIFY(end > 49);
        grid->setProperty("contentY", end);

        nav->pushViewController(new ProbeScreen(probeView), false);
        settle();
        window()->resize(375, 549);
        settle();
        window()->resize(375, 500);
        settle();
        nav->popViewControllerAnimated(false);
        settle();
        QCOMPARE(grid->property("contentY").toDouble(), end);
        window()->resize(375, 667);
    }

    // Views made the first time they show (the home's tip bar, the overlays) appear once asked
    // for, from their own files, and not before.
    void viewsMadeWhenFirstShown()
    {
        auto* home = qobject_cast<HomeViewController*>(ScreenRegistry::create(QStringLiteral("content/home")));
        QVERIFY(home);
        WindowPresenter::shared()->setRootViewController(new BaseNavigationController(home));
        settle();
        const QString tip = QStringLiteral("分享文章到您的朋友圈或群即可轻松赚钱");
        const QString toast = QStringLiteral("已复制");
        QVERIFY(!shownText(tip));
        QVERIFY(!shownText(toast));

        home->showAlert(true);
        home->showHint(toast);
        QTRY_VERIFY(shownText(tip));
        QTRY_VERIFY(shownText(toast));

        home->closeAlert();
        QTRY_VERIFY(!shownText(tip));
    }

    // Every list and every web page that refreshes on a pull shows the one header: pulled
    // short of its distance, pulled beyond it, then refreshing after the release (a drag's end,
    // the wheel resting over a web page) until the answer comes.
    void oneRefreshHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("image grid") << "image/list";
        QTest::newRow("member list") << "member/cashDetail";
        QTest::newRow("member tab") << "member/profile";
        QTest::newRow("task page") << "task/taskDetail";
        QTest::newRow("school page") << "member/school";
    }
    void oneRefreshHeader()
    {
        QFETCH(QString, name);
        const QString pullMore = QStringLiteral("下拉可以刷新");
        const QString release = QStringLiteral("松开立即刷新");
        const QString refreshing = QStringLiteral("正在刷新数据中...");
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        service.setDefaultAnswer(ScriptedAnswer::envelope(1, QStringLiteral("失败")).heldBack());
        auto* screen = qobject_cast<BaseViewController*>(ScreenRegistry::create(name));
        QVERIFY(screen);
        WindowPresenter::shared()->setRootViewController(new BaseNavigationController(screen));
        settle();
        // A first load the screen began ends.
        service.releaseHeld();
        QTRY_VERIFY(!shownText(refreshing));
        settle();
        QVERIFY(!shownText(pullMore) && !shownText(release));

        const auto items = window()->findChildren<QQuickItem*>();
        const auto pullAt = std::find_if(items.begin(), items.end(), [](QQuickItem* item) {
            return item->isVisible() && item->metaObject()->indexOfProperty("headerRoom") >= 0;
        });
        QVERIFY(pullAt != items.end());
        QQuickItem* pull = *pullAt;
        const qreal distance = pull->property("pullDistance").toReal();
        auto* web = qobject_cast<BaseWebController*>(screen);
        if (web) {
            // The wheel pulls 30 pt a notch: one is short of the distance, two beyond it.
            QVERIFY(web->pull() && distance > 30 && distance < 60);
            wheelNotch();
            settle();
            QVERIFY(shownText(pullMore));
            wheelNotch();
            settle();
            QVERIFY(shownText(release));
            QTRY_VERIFY(web->pull()->refreshing()); // the wheel rested
            const_cast<QTimer&>(web->pull()->refreshEndTimer()).stop(); // the header stays
        } else {
            auto* rows = pull->property("flickable").value<QQuickItem*>();
            QVERIFY(rows);
            QTRY_COMPARE(rows->property("topMargin").toReal(), 0.0); // the first refresh's room closed
            const qreal top = rows->property("originY").toReal();
            rows->setProperty("contentY", top - (distance - 1));
            settle();
            QVERIFY(shownText(pullMore));
            rows->setProperty("contentY", top - (distance + 1));
            settle();
            QVERIFY(shownText(release));
            QVERIFY(QMetaObject::invokeMethod(rows, "dragEnded"));
        }
        QTRY_VERIFY(shownText(refreshing));
        settle();
        // The header is drawn: its words are not the plain colour behind them.
        QQuickItem* words = shownText(refreshing);
        const QRect box = words->mapRectToScene(QRectF(0, 0, words->width(), words->height()))
                              .toAlignedRect().intersected(QRect(QPoint(), window()->size()));
        QVERIFY(!box.isEmpty());
        const QImage drawn = window()->grabWindow();
        const qreal ratio = drawn.devicePixelRatio();
        QSet<QRgb> colours;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                colours.insert(drawn.pixel(int(x * ratio), int(y * ratio)));
        QVERIFY2(colours.size() > 2, qPrintable(QString::number(colours.size())));

        if (web) {
            web->pull()->endRefreshing();
        } else {
            service.releaseHeld();
        }
        QTRY_VERIFY(!shownText(refreshing));
        WindowPresenter::shared()->setRootViewController(new ProbeScreen(probeView));
        settle();
    }

    void registeredScreens_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : ScreenRegistry::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void registeredScreens()
    {
        QFETCH(QString, name);
        QObject* made = ScreenRegistry::create(name);
        QVERIFY(made);
        if (auto* screen = qobject_cast<BaseViewController*>(made)) {
            // A screen is shown as the root of a stack, and pushed on one.
            WindowPresenter::shared()->setRootViewController(new BaseNavigationController(screen));
            settle();
            auto* nav = new BaseNavigationController(new ProbeScreen(probeView));
            WindowPresenter::shared()->setRootViewController(nav);
            nav->pushViewController(qobject_cast<BaseViewController*>(ScreenRegistry::create(name)),
                                    true);
        } else if (made->metaObject()->indexOfProperty("stack") >= 0) {
            WindowPresenter::shared()->setRootViewController(made);
        } else if (made->metaObject()->indexOfProperty("viewUrl") >= 0
                   && made->metaObject()->indexOfProperty("title") >= 0) {
            // A shell with its own view is shown as the window's root.
            WindowPresenter::shared()->setRootViewController(made);
        } else {
            // Anything else is a pop-up over the window.
            made->setParent(this);
            Overlays::shared()->addPopup(made);
            settle();
            Overlays::shared()->removePopup(made);
            settle();
            delete made;
        }
        settle();
    }
};

QML_WINDOW_TEST_MAIN(TestQmlViews)

#include "tst_qmlviews.moc"
