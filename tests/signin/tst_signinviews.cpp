/*
 * Checks that each of the six sign-in screens builds its controller, creates its QML view with
 * that controller, lays out in a 375×603 window and logs no QML warning. A message handler is
 * installed for the whole test case and collects every message above info level. Each data row
 * then runs the same steps: look the name up in the screen registry, create the controller, load
 * its view, instantiate the component from the controller's "viewUrl", show it and settle. The row
 * fails if anything was collected.
 */
#include "QmlWindowFixture.h"
#include "TestSupport.h"

#include "signin/SignInScreens.h"
#include "ui/BaseViewController.h"
#include "ui/Overlays.h"
#include "ui/ScreenRegistry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
QStringList problems;
QtMessageHandler previousHandler = nullptr;
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info messages pass; warnings, criticals and fatals are recorded, so a QML binding
    // or type error fails the row.
    if (type != QtDebugMsg && type != QtInfoMsg)
        problems.append(message);
    // Forwarding keeps the normal console output while messages are being collected.
    if (previousHandler)
        previousHandler(type, context, message);
    Q_UNUSED(context);
}
} // namespace

// Every sign-in view loads with its controller, lays out in a phone-sized window and
// renders without a QML warning.
class SignInViewsTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(collect); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init()
    {
        AppStateTest::init();
        ScreenRegistry::clear();
        registerSignInScreens();
        // The list is cleared after registration, so each row starts empty and reports only what
        // its own view logs.
        problems.clear();
    }
    void cleanup()
    {
        Overlays::resetForTests();
        ScreenRegistry::clear();
        AppStateTest::cleanup();
    }

    void viewLoads_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"signin/login", "signin/register", "signin/forgetPassword",
                                 "signin/changePassword", "signin/changePasswordModify",
                                 "signin/imageCode"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void viewLoads()
    {
        QFETCH(QString, name);
        QVERIFY(ScreenRegistry::contains(name));
        // Declared before the window and engine, so the controller is destroyed after both and
        // outlives the view that refers to it.
        std::unique_ptr<QObject> controller(ScreenRegistry::create(name));
        QVERIFY(controller);
        // Only BaseViewController subclasses get loadViewIfNeeded; any other controller is used as
        // created.
        if (auto* screen = qobject_cast<BaseViewController*>(controller.get()))
            screen->loadViewIfNeeded();
        QQuickWindow window;
        window.resize(375, 603);
        QQmlEngine engine;
        QQmlComponent component(&engine, controller->property("viewUrl").toUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The controller is passed as an initial property, so it is set before the component
        // completes and its bindings do not start from a null controller.
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue(controller.get())}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        QVERIFY(item);
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(375, 603));
        window.show();
        QmlWindowFixture::settle();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // The view is deleted while its engine and window still exist.
        view.reset();
    }
};

QTEST_MAIN(SignInViewsTest)
#include "tst_signinviews.moc"
