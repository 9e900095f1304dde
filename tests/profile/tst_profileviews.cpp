// The profile's bottom sheet in a window, driven by real mouse clicks.
#include "QmlWindowFixture.h"
#include "TestSupport.h"

#include "profile/CommonPickerView.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

class TestProfileViews : public AppStateTest
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void cleanup()
    {
        AppStateTest::cleanup();
        QVERIFY_NO_QML_PROBLEMS();
    }

    // A click on a row of the option wheel chooses it, as a drag or the wheel would: the bar
    // shows its title and "确定" hands on its id. A click on the chosen row keeps it.
    void clickOnOptionRowChoosesIt_data()
    {
        QTest::addColumn<int>("rowsBelow");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariant>("id");
        QTest::newRow("next row") << 1 << "男" << QVariant(QStringLiteral("1"));
        QTest::newRow("two rows down") << 2 << "保密" << QVariant(QStringLiteral("3"));
        QTest::newRow("the chosen row") << 0 << "女" << QVariant(QStringLiteral("2"));
    }
    void clickOnOptionRowChoosesIt()
    {
        QFETCH(int, rowsBelow);
        QFETCH(QString, title);
        QFETCH(QVariant, id);
        UserPrivacy privacy;
        privacy.sex = 2;
        privacy.sexArray = QJsonArray{QJsonObject{{"id", 2}, {"title", "女"}},
                                      QJsonObject{{"id", 1}, {"title", "男"}},
                                      QJsonObject{{"id", 3}, {"title", "保密"}}};
        // The sheet deletes itself once it has handed on its choice.
        QPointer<CommonPickerView> sheet = new CommonPickerView(CommonPickerView::Sex, privacy,
                                                                QDateTime::currentDateTime(), this);
        QVariant handedOn;
        sheet->setBlock([&handedOn](int, const QVariant& value) { handedOn = value; });

        QQuickWindow window;
        window.resize(375, 250);
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Yarrowlet/profile/CommonPickerSheet.qml")));
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("sheet"), QVariant::fromValue(sheet.data())}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(375, 250));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QmlWindowFixture::settle();

        // The wheel under the 51 pt bar shows five rows, the chosen one in the middle.
        const double rowHeight = (250 - 51) / 5.0;
        const QPoint row(187, int(51 + rowHeight * (2.5 + rowsBelow)));
        QTest::mouseClick(&window, Qt::LeftButton, {}, row);
        QTRY_COMPARE(sheet->content(), title);
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(375 - 30, 25)); // "确定"
        QCOMPARE(handedOn, id);
        view.reset();
        QTRY_VERIFY(sheet.isNull());
    }

    // The sheet as the profile form shows it: made while the form has a picker, taken down
    // when the picker has gone. Closing it by "取消" or "确定" logs nothing (cleanup fails on
    // any QML warning), for the date wheel and the option wheel alike.
    void closingSheetLogsNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("button");
        const QPoint cancel(30, 25), save(375 - 30, 25);
        QTest::newRow("date, 取消") << int(CommonPickerView::Birth) << cancel;
        QTest::newRow("date, 确定") << int(CommonPickerView::Birth) << save;
        QTest::newRow("options, 取消") << int(CommonPickerView::Income) << cancel;
    }
    void closingSheetLogsNothing()
    {
        QFETCH(int, type);
        QFETCH(QPoint, button);
        UserPrivacy privacy;
        privacy.birth.store(QStringLiteral("1990-05-17"));
        privacy.earningArray = QJsonArray{QJsonObject{{"id", 1}, {"title", "3000以下"}},
                                         QJsonObject{{"id", 2}, {"title", "3000-5000"}}};
        QPointer<CommonPickerView> sheet = new CommonPickerView(type, privacy, QDateTime::currentDateTime(), this);

        QQuickWindow window;
        window.resize(375, 250);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Yarrowlet\n"
                          "Item {\n"
                          "    id: form\n"
                          "    property CommonPickerView picker: null\n"
                          "    Repeater {\n"
                          "        model: form.picker !== null ? 1 : 0\n"
                          "        CommonPickerSheet { width: 375; height: 250; sheet: form.picker }\n"
                          "    }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/Yarrowlet/profile/ClosingSheetProbe.qml")));
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("picker"), QVariant::fromValue(sheet.data())}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(375, 250));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QmlWindowFixture::settle();
        QVERIFY(QmlWindowFixture::visibleTexts(item).contains(QStringLiteral("取消")));

        QTest::mouseClick(&window, Qt::LeftButton, {}, button);
        QTRY_VERIFY(sheet.isNull());
        QmlWindowFixture::settle();
        QVERIFY(!QmlWindowFixture::visibleTexts(item).contains(QStringLiteral("取消")));
        const QImage shown = window.grabWindow(); // the sheet's grey has gone with it
        QVERIFY(shown.pixelColor(187, 125) != QColor(244, 244, 244));
    }
};

QML_WINDOW_TEST_MAIN(TestProfileViews)
#include "tst_profileviews.moc"
