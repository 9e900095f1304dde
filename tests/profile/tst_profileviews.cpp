// The profile's bottom sheet and the industry picker in a window, driven by real mouse clicks
// and read back from rendered pixels.
#include "QmlWindowFixture.h"
#include "TestSupport.h"

#include "profile/CommonPickerView.h"
#include "profile/TagPickers.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
bool near(QRgb pixel, QColor colour, int tolerance = 6)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The horizontal middle of the dark (text) pixels in `area`; -1 for none.
qreal inkCentre(const QImage& image, const QRect& area)
{
    int left = -1, right = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 150) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return left < 0 ? -1 : (left + right + 1) / 2.0;
}
} // namespace

class TestProfileViews : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQmlEngine> engine;

    // Shows `file` with these properties, `size` large, in a window of that size; null (with the
    // test failed) when it does not load.
    std::unique_ptr<QObject> show(const QString& file, const QVariantMap& properties, QSize size)
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get(), QUrl(file));
        std::unique_ptr<QObject> view(component.createWithInitialProperties(properties));
        [&] { QVERIFY2(view, qPrintable(component.errorString())); }();
        if (auto* item = qobject_cast<QQuickItem*>(view.get())) {
            item->setParentItem(window->contentItem());
            item->setSize(size);
        }
        window->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(window.get())); }();
        QmlWindowFixture::settle();
        return view;
    }

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void cleanup()
    {
        window.reset();
        engine.reset();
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

        std::unique_ptr<QObject> view = show(QStringLiteral("qrc:/Yarrowlet/profile/CommonPickerSheet.qml"),
                                             {{QStringLiteral("sheet"), QVariant::fromValue(sheet.data())}},
                                             QSize(375, 250));
        QVERIFY(view);

        // The wheel under the 51 pt bar shows five rows, the chosen one in the middle.
        const double rowHeight = (250 - 51) / 5.0;
        const QPoint row(187, int(51 + rowHeight * (2.5 + rowsBelow)));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, row);
        QTRY_COMPARE(sheet->content(), title);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(375 - 30, 25)); // "确定"
        QCOMPARE(handedOn, id);
        view.reset();
        QTRY_VERIFY(sheet.isNull());
    }

    // The industry list is drawn where its measure-and-wrap layout puts each tag (white on the
    // grey page, in lines from 80 down); a click on a tag chooses it and the strip shows it.
    void industryTagsWhereTheLayoutPutsThem()
    {
        auto privacy = std::make_shared<UserPrivacy>(makeRecord<UserPrivacy>(QJsonObject{
            {"member", QJsonObject{{"industry", 1}}},
            {"industry", QJsonArray{QJsonObject{{"id", 1}, {"title", "IT"}},
                                    QJsonObject{{"id", 2}, {"title", "电子商务与互联网"}},
                                    QJsonObject{{"id", 3}, {"title", "金融"}},
                                    QJsonObject{{"id", 4}, {"title", "教育培训"}},
                                    QJsonObject{{"id", 5}, {"title", "医疗"}},
                                    QJsonObject{{"id", 6}, {"title", QString(20, QChar(0x884C))}},
                                    QJsonObject{{"id", 7}, {"title", "农业"}}}}}));
        IndustryViewController picker(privacy);
        picker.loadViewIfNeeded();

        std::unique_ptr<QObject> view = show(QStringLiteral("qrc:/Yarrowlet/profile/IndustryView.qml"),
                                             {{QStringLiteral("controller"), QVariant::fromValue(&picker)}},
                                             QSize(375, 667));
        QVERIFY(view);

        const TagMarks list = IndustryViewController::createMark(
            privacy->industryArray, IndustryViewController::Container::List, 375, 80);
        QCOMPARE(list.tags.size(), 7);
        QVERIFY(list.lastLineTop > 80); // the layout wrapped
        const QColor page(244, 244, 244);
        const QImage shot = window->grabWindow();
        for (const TagMark& tag : list.tags) {
            const QRect frame = tag.frame.toRect();
            const int middle = frame.center().y();
            const QString where = tag.id + QLatin1Char(' ') + QString::number(frame.x()) + QLatin1Char(',')
                                  + QString::number(frame.y());
            // White just inside the left and top edges, the page just outside them.
            QVERIFY2(near(shot.pixel(frame.left() + 2, middle), Qt::white), qPrintable(where));
            QVERIFY2(near(shot.pixel(frame.left() - 3, middle), page), qPrintable(where));
            QVERIFY2(near(shot.pixel(frame.left() + 8, frame.top() + 2), Qt::white), qPrintable(where));
            QVERIFY2(near(shot.pixel(frame.left() + 8, frame.top() - 3), page), qPrintable(where));
            QVERIFY2(near(shot.pixel(frame.right() - 2, middle), Qt::white), qPrintable(where));
            if (frame.right() + 3 < shot.width())
                QVERIFY2(near(shot.pixel(frame.right() + 3, middle), page), qPrintable(where));
        }

        // The chosen industry sits in the strip, its title centred in a tag as wide as the
        // rule makes it: a click on the fourth tag chooses it and the strip follows.
        const qreal firstCentre = inkCentre(shot, QRect(0, 25, 375, 30));
        QVERIFY2(qAbs(firstCentre - (15 + 60 / 2.0)) <= 3, qPrintable(QString::number(firstCentre)));
        const TagMark& fourth = list.tags[3];
        QVERIFY(fourth.frame.width() > 70);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, fourth.frame.center().toPoint());
        QCOMPARE(privacy->industry, 4);
        QmlWindowFixture::settle();
        const qreal chosenCentre = inkCentre(window->grabWindow(), QRect(0, 25, 375, 30));
        QVERIFY2(qAbs(chosenCentre - (15 + fourth.frame.width() / 2)) <= 3,
                 qPrintable(QString::number(chosenCentre)));
        view.reset();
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
