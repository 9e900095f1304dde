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
};

QML_WINDOW_TEST_MAIN(TestProfileViews)
#include "tst_profileviews.moc"
