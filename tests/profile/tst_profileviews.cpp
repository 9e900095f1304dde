// The profile's bottom sheet and the industry picker in a window, driven by real mouse clicks
// and read back from rendered pixels.
#include "QmlWindowFixture.h"
#include "TestSupport.h"

#include "profile/CommonPickerView.h"
#include "profile/TagPickers.h"
#include "profile/UserPrivacyViewController.h"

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

// `colour` drawn over `background`, as its alpha blends it.
QColor over(QColor colour, QColor background)
{
    const qreal a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a),
                            colour.greenF() * a + background.greenF() * (1 - a),
                            colour.blueF() * a + background.blueF() * (1 - a));
}

// The scene rectangles of the interest tags shown in `window`, in scene order.
QList<QRectF> interestTagRects(QQuickWindow* window)
{
    QList<QRectF> rects;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (QByteArray(item->metaObject()->className()).startsWith("InterestTag") && item->isVisible())
            rects.append(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(window->contentItem());
    return rects;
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
        // "IT" is 60 wide at 15; the next tag stands 25 further on, at 100.
        QCOMPARE(list.tags[0].frame, QRectF(15, 80, 60, 30));
        QCOMPARE(list.tags[1].frame.topLeft(), QPointF(100, 80));
        const QColor page(244, 244, 244);
        const QImage shot = window->grabWindow();
        // Tags of one line stand 25 apart: the page shows across the whole gap.
        for (qsizetype i = 1; i < list.tags.size(); ++i) {
            const QRectF before = list.tags[i - 1].frame, after = list.tags[i].frame;
            if (after.y() != before.y())
                continue;
            QCOMPARE(after.x() - before.right(), 25.0);
            for (const int x : {int(before.right()) + 3, int(after.x()) - 3})
                QVERIFY2(near(shot.pixel(x, int(after.center().y())), page), qPrintable(QString::number(x)));
        }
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

    // An interest tag is filled with the option's "color" read as a hexadecimal colour (RGB,
    // ARGB, RRGGBB, AARRGGBB, "#" optional); a text that is none of these gives the tag no fill,
    // so the strip's white, the list's grey page or the form's white row shows through. Alike in
    // the picker's strip and list and in the form's interest row.
    void interestTagsTakeTheServiceColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour"); // invalid: no fill
        QTest::newRow("#RGB") << "#f00" << QColor(255, 0, 0);
        QTest::newRow("RGB") << "f00" << QColor(255, 0, 0);
        QTest::newRow("ARGB") << "8f00" << QColor(255, 0, 0, 0x88);
        QTest::newRow("#AARRGGBB") << "#80ff0000" << QColor(255, 0, 0, 0x80);
        QTest::newRow("not a colour") << "zz" << QColor();
        QTest::newRow("empty") << "" << QColor();
    }
    void interestTagsTakeTheServiceColour()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const QJsonObject data{{"member", QJsonObject{{"interest", "7"}}},
                               {"interest", QJsonArray{QJsonObject{{"id", 7}, {"title", "旅游"}, {"color", text}}}}};
        auto privacy = std::make_shared<UserPrivacy>(makeRecord<UserPrivacy>(data));
        QCOMPARE(privacy->interestObjects().size(), 1);
        const QColor white(Qt::white), page(244, 244, 244);
        const auto fill = [&](const QImage& shot, const QRectF& tag) {
            return shot.pixel(int(tag.left()) + 6, int(tag.top()) + 4); // clear of corner and title
        };
        const auto expected = [&](QColor background) { return colour.isValid() ? over(colour, background) : background; };

        InterestViewController picker(privacy);
        picker.loadViewIfNeeded();
        std::unique_ptr<QObject> view = show(QStringLiteral("qrc:/Yarrowlet/profile/InterestView.qml"),
                                             {{QStringLiteral("controller"), QVariant::fromValue(&picker)}},
                                             QSize(375, 667));
        QVERIFY(view);
        QList<QRectF> tags = interestTagRects(window.get());
        QCOMPARE(tags.size(), 2); // the chosen one in the strip, then the list's
        QCOMPARE(tags[0].topLeft(), QPointF(15, 25));
        QCOMPARE(tags[1].topLeft(), QPointF(15, 15 + 50 + 10 + 20 + 10));
        QImage shot = window->grabWindow();
        QVERIFY2(near(fill(shot, tags[0]), expected(white)), qPrintable(QColor(fill(shot, tags[0])).name()));
        QVERIFY2(near(fill(shot, tags[1]), expected(page)), qPrintable(QColor(fill(shot, tags[1])).name()));
        view.reset();

        UserPrivacyViewController form;
        form.acceptAnswer(QJsonObject{{"code", 0}, {"message", ""}, {"data", data}});
        view = show(QStringLiteral("qrc:/Yarrowlet/profile/UserPrivacyView.qml"),
                    {{QStringLiteral("controller"), QVariant::fromValue(&form)}}, QSize(375, 1200));
        QVERIFY(view);
        tags = interestTagRects(window.get());
        QCOMPARE(tags.size(), 1);
        // One tag of a third of (375 - 100 - 20), right-aligned 35 from the row's edge.
        QCOMPARE(tags[0].width(), (375 - 100 - 20) / 3.0);
        QCOMPARE(tags[0].right(), 375.0 - 35);
        shot = window->grabWindow();
        QVERIFY2(near(fill(shot, tags[0]), expected(white)), qPrintable(QColor(fill(shot, tags[0])).name()));
        view.reset(); // before its controller
    }

    // The interest strip's tags say "  %@     " so that the title stays clear of the close
    // mark; the list's tags say the bare title, centred.
    void interestStripTitleStaysClearOfTheCloseMark()
    {
        const QJsonObject data{{"member", QJsonObject{{"interest", "7"}}},
                               {"interest", QJsonArray{QJsonObject{{"id", 7}, {"title", "旅游"}, {"color", "#1e6fd9"}}}}};
        auto privacy = std::make_shared<UserPrivacy>(makeRecord<UserPrivacy>(data));
        InterestViewController picker(privacy);
        picker.loadViewIfNeeded();
        const QVariantMap strip = picker.layoutTags(picker.selected(), true, 345, 10);
        QCOMPARE(strip.value("tags").toList().first().toMap().value("title"), QVariant("  旅游     "));
        const QVariantMap list = picker.layoutTags(picker.options(), false, 345, 10);
        QCOMPARE(list.value("tags").toList().first().toMap().value("title"), QVariant("旅游"));

        std::unique_ptr<QObject> view = show(QStringLiteral("qrc:/Yarrowlet/profile/InterestView.qml"),
                                             {{QStringLiteral("controller"), QVariant::fromValue(&picker)}},
                                             QSize(375, 667));
        QVERIFY(view);
        const QList<QRectF> tags = interestTagRects(window.get());
        QCOMPARE(tags.size(), 2);
        const QImage shot = window->grabWindow();
        // White title pixels on the blue tag: their middle, against the tag's middle.
        const auto titleCentre = [&](const QRectF& tag, int closeMark) {
            int left = -1, right = -1;
            for (int x = int(tag.left()) + 2; x < int(tag.right()) - 2 - closeMark; ++x) {
                for (int y = int(tag.top()) + 6; y < int(tag.bottom()) - 6; ++y) {
                    if (qGray(shot.pixel(x, y)) > 200) {
                        if (left < 0)
                            left = x;
                        right = x;
                        break;
                    }
                }
            }
            return left < 0 ? -1.0 : (left + right + 1) / 2.0;
        };
        const qreal stripTitle = titleCentre(tags[0], 30);
        const qreal listTitle = titleCentre(tags[1], 0);
        QVERIFY2(listTitle > 0 && qAbs(listTitle - tags[1].center().x()) <= 3, qPrintable(QString::number(listTitle)));
        // The padding puts the title left of the tag's middle, clear of the 30-wide close mark.
        QVERIFY2(stripTitle > 0 && stripTitle < tags[0].center().x() - 5, qPrintable(QString::number(stripTitle)));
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
