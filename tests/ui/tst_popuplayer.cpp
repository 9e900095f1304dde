#include "KnownScreens.h"
#include "QmlWindowFixture.h"
#include "ServiceDouble.h"
#include "PlatformFakes.h"
#include "TestSupport.h"

#include "content/RewardPopup.h"
#include "member/SystemEnvelope.h"
#include "member/YarroSiginAlertView.h"
#include "share/PictureShareMenuView.h"
#include "share/ShareSheet.h"
#include "signin/YarroImageCodeView.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/ScreenRegistry.h"
#include "ui/WindowPresenter.h"

#include <QBuffer>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

// A root screen whose view is a long list that the wheel scrolls, like the feed or the member tab.
class ListScreen : public BaseViewController
{
    Q_OBJECT
public:
    explicit ListScreen(QUrl view) : m_view(std::move(view)) {}
    QUrl viewUrl() const override { return m_view; }

private:
    QUrl m_view;
};

// Pop-ups "added over the window" are laid out over the whole window: a view that sizes
// itself from its parent (the share panels, the captcha card, the desktop chooser) must get
// the window's size, or its panel ends up off screen.
class TestPopupLayer : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;

    QQuickWindow* window() const { return qml.window(); }
    static void settle() { QmlWindowFixture::settle(); }

    // The view item given this controller.
    static QQuickItem* viewOf(QQuickItem* item, QObject* controller)
    {
        return QmlWindowFixture::findItem(item, [controller](QQuickItem* candidate) {
            return candidate->property("controller").value<QObject*>() == controller;
        });
    }

    static bool isPopup(QObject* made)
    {
        const QMetaObject* meta = made->metaObject();
        return meta->indexOfProperty("viewUrl") >= 0 && meta->indexOfProperty("stack") < 0
               && meta->indexOfProperty("title") < 0;
    }

private slots:
    void initTestCase() { registerKnownScreens(); }

    void init()
    {
        qml.open(std::make_shared<TestEnvironment>(), QUrl(QStringLiteral("qrc:/Yarrowlet/ui/AppWindow.qml")));
        QVERIFY(window());
    }

    void cleanup() { qml.close(); }

    void popupCoversTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : ScreenRegistry::names()) {
            std::unique_ptr<QObject> made(ScreenRegistry::create(name));
            if (made && isPopup(made.get()))
                QTest::newRow(qPrintable(name)) << name;
        }
        Overlays::resetForTests();
    }
    void popupCoversTheWindow()
    {
        QFETCH(QString, name);
        std::unique_ptr<QObject> popup(ScreenRegistry::create(name));
        QVERIFY(popup);
        Overlays::shared()->addPopup(popup.get());
        settle();

        QQuickItem* view = viewOf(window()->contentItem(), popup.get());
        QVERIFY(view);
        QCOMPARE(view->width(), qreal(window()->width()));
        QCOMPARE(view->height(), qreal(window()->height()));
        const QRectF onScreen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        QCOMPARE(onScreen, QRectF(0, 0, window()->width(), window()->height()));

        Overlays::shared()->removePopup(popup.get());
        settle();
    }

    // One rule for every pop-up that takes input: a wheel turn over it (on its card or panel,
    // or on the shade around it) never scrolls the list behind it, so nothing is left scrolled
    // when it closes. The reward coin lets touches pass, and the wheel with them.
    void wheelStopsAtThePopup_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("passes");
        QTest::newRow("share panel") << "share panel" << false;
        QTest::newRow("image-saved card") << "image-saved card" << false;
        QTest::newRow("sign-in card") << "sign-in card" << false;
        QTest::newRow("red-packet card") << "red-packet card" << false;
        QTest::newRow("reward coin") << "reward coin" << true;
    }
    void wheelStopsAtThePopup()
    {
        QFETCH(QString, kind);
        QFETCH(bool, passes);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("LongList.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\n"
                   "ListView {\n"
                   "    required property QtObject controller\n"
                   "    objectName: \"behind\"\n"
                   "    model: 200\n"
                   "    delegate: Text { required property int index; height: 44; text: \"row \" + index }\n"
                   "}\n");
        file.close();
        auto* nav = new BaseNavigationController(new ListScreen(QUrl::fromLocalFile(file.fileName())));
        WindowPresenter::shared()->setRootViewController(nav);
        settle();
        auto* list = QmlWindowFixture::visibleItem(window()->contentItem(), QStringLiteral("behind"));
        QVERIFY(list);

        QPointer<QObject> popup;
        if (kind == QStringLiteral("share panel"))
            popup = ShareSheet::initWithType(0);
        else if (kind == QStringLiteral("image-saved card"))
            popup = new PictureShareMenuView;
        else if (kind == QStringLiteral("sign-in card"))
            popup = new YarroSiginAlertView;
        else if (kind == QStringLiteral("red-packet card"))
            popup = new SystemEnvelope(Gift());
        else
            popup = new RewardPopup(0.5);
        if (auto* overlay = qobject_cast<OverlayPopup*>(popup.data()))
            overlay->show();
        else
            Overlays::shared()->addPopup(popup);
        settle();
        QQuickItem* view = viewOf(window()->contentItem(), popup);
        QVERIFY(view);
        auto* surface = view->findChild<QQuickItem*>(QStringLiteral("surface"));

        // Over the card or panel itself, and over the shade above it.
        QList<QPointF> spots{QPointF(window()->width() / 2.0, 150)};
        if (surface)
            spots.prepend(surface->mapToScene(QPointF(surface->width() / 2, surface->height() / 2)));
        ulong timestamp = 1000;
        const auto turnWheel = [&](QPointF at) {
            QWheelEvent turn(at, window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            turn.setTimestamp(timestamp += 50);
            QCoreApplication::sendEvent(window(), &turn);
        };
        // A turn that reaches the list starts it moving at once.
        const auto listReached = [list] {
            return list->property("moving").toBool() || list->property("contentY").toDouble() != 0;
        };
        bool reached = false;
        for (const QPointF& at : spots) {
            for (int notch = 0; notch < 3; ++notch) {
                turnWheel(at);
                reached = reached || listReached();
                settle();
                reached = reached || listReached();
            }
        }
        QCOMPARE(reached, passes);
        Overlays::shared()->removePopup(popup);
        delete popup.data();
        settle();

        // With nothing over it, the same turn reaches the list.
        if (!passes) {
            turnWheel(spots.last());
            QVERIFY(listReached());
        }
    }

    // The share pop-ups draw their surface white at alpha 0.9 over the dimmed window (not an
    // opaque grey); the image-saved card starts growing from scale 0.8.
    void shareSurfaces_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<double>("firstScale");
        QTest::newRow("share panel") << false << 1.0;
        QTest::newRow("image-saved card") << true << 0.8;
    }
    void shareSurfaces()
    {
        QFETCH(bool, card);
        QFETCH(double, firstScale);
        QPointer<SharePopup> popup = card ? static_cast<SharePopup*>(new PictureShareMenuView)
                                          : static_cast<SharePopup*>(ShareSheet::initWithType(0));
        popup->show();
        QQuickItem* view = viewOf(window()->contentItem(), popup);
        QVERIFY(view);
        auto* surface = view->findChild<QQuickItem*>(QStringLiteral("surface"));
        QVERIFY(surface);
        QCOMPARE(surface->scale(), firstScale); // before the entry animation has moved it
        QCOMPARE(surface->property("color").value<QColor>().rgba(), qRgba(255, 255, 255, 230));
        QTRY_COMPARE(surface->scale(), 1.0);
        auto clock = ManualClock::install();
        popup->dismiss();
        clock->advance(popup->animationMs() / 1000.0);
        QTRY_VERIFY(popup.isNull());
        settle();
    }

    // The captcha card draws the picture it fetched, in the app's window with the list images'
    // network rules installed on the engine (which refuse anything but https and loopback
    // http): the image area shows the picture, not the card's empty grey box.
    void captchaCardShowsItsImage()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.useAsApiUrl();
        const QColor ink(200, 30, 30);
        service.setAnswer(QStringLiteral("api/captcha/getCaptcha.json"),
                          ScriptedAnswer::raw(pngData(138, 55, ink), "image/png"));

        QPointer<YarroImageCodeView> card = new YarroImageCodeView(QStringLiteral("13800138000"));
        card->show();
        QTRY_VERIFY(!card->isLoading());
        QQuickItem* view = viewOf(window()->contentItem(), card);
        QVERIFY(view);
        auto* imageArea = view->findChild<QQuickItem*>(QStringLiteral("captchaImage"));
        QVERIFY(imageArea);
        // Once the card has grown in, the middle of the image area has the picture's colour.
        const auto shownAtCentre = [&] {
            const QPointF centre = imageArea->mapToScene(
                QPointF(imageArea->width() / 2, imageArea->height() / 2));
            return window()->grabWindow().pixelColor(centre.toPoint());
        };
        QTRY_COMPARE(shownAtCentre(), ink);
        auto clock = ManualClock::install();
        card->close();
        clock->advance(1.0); // past its closing animation
        QTRY_VERIFY(card.isNull());
    }
};

QML_WINDOW_TEST_MAIN(TestPopupLayer)

#include "tst_popuplayer.moc"
