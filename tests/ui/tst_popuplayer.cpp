#include "KnownScreens.h"
#include "TestSupport.h"

#include "ui/Overlays.h"
#include "ui/ScreenRegistry.h"
#include "ui/WindowPresenter.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

// Pop-ups "added over the window" are laid out over the whole window: a view that sizes
// itself from its parent (the share panels, the captcha card, the desktop chooser) must get
// the window's size, or its panel ends up off screen.
class TestPopupLayer : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QQmlApplicationEngine> engine;

    QQuickWindow* window() const
    {
        return engine->rootObjects().isEmpty()
                   ? nullptr
                   : qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }

    // The view item given this controller.
    static QQuickItem* viewOf(QQuickItem* item, QObject* controller)
    {
        if (item->property("controller").value<QObject*>() == controller)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = viewOf(child, controller))
                return found;
        }
        return nullptr;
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
        env = std::make_unique<TestEnvironment>();
        WindowPresenter::resetForTests();
        Overlays::resetForTests();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->load(QUrl(QStringLiteral("qrc:/Yarrowlet/ui/AppWindow.qml")));
        QVERIFY(window());
        settle();
    }

    void cleanup()
    {
        Overlays::resetForTests();
        settle();
        engine.reset();
        env.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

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
};

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    TestPopupLayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_popuplayer.moc"
