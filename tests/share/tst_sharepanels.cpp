/*
 * Exercises the share sheet and the picture share menu: the fixed layouts for each sheet type, the
 * mapping from item tags to platform codes, sheets built from a platform list, install checks that
 * raise an alert instead of calling the block, the copy and save buttons, cancelling, and the
 * popups' surface colour and card scale. Each test resets app state and installs fresh fake share
 * SDKs in init, so installed flags set by one row do not carry into the next. A shown popup is
 * registered with Overlays. Choosing an item or button calls the block at most once, then the
 * popup dismisses and deletes itself, which the tests observe as a QPointer turning null.
 */
#include "share/PictureShareMenuView.h"
#include "share/ShareSheet.h"
#include "ShareSdkFake.h"
#include "ui/Overlays.h"

#include "TestSupport.h"

#include <QColor>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Builds a config from the given platform code and title, with show set to 1.
ShareConfig platform(int code, const QString& title)
{
    ShareConfig config;
    config.platform = code;
    config.title = title;
    config.show = 1;
    return config;
}

// Collects each item's tag in display order so a whole sequence can be compared in one check.
QList<int> itemTags(const ShareSheet& sheet)
{
    QList<int> tags;
    for (const ShareItemView& item : sheet.items())
        tags.append(item.tag);
    return tags;
}
} // namespace

class SharePanelsTest : public AppStateTest
{
    Q_OBJECT
    FakeShareSdks sdks;

private slots:
    void init()
    {
        AppStateTest::init();
        // Reinstalled for every test, so the installed flags changed by installTest or
        // withoutBlockOnlyDismisses start afresh.
        sdks = FakeShareSdks::install();
    }

    void fixedLayouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("height");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QRectF>("firstItem");
        QTest::addColumn<QString>("button"); // "" none, else action
        QTest::addColumn<QRectF>("buttonFrame");
        // Type 0 lists five platforms in 75-wide items (375 / 5) and has no button; types 1 and 2
        // show only a button. Type 3 has two items, each half of 375 (187.5) and 93.75 high; type
        // 4 has the same two items 75 high, with a save button below them at y 100.
        QTest::newRow("0") << 0 << 160.0
                           << QStringList{"QQ", "QQ空间", "朋友圈", "微信", "微博"}
                           << QRectF(0, 10, 75, 75) << "" << QRectF();
        QTest::newRow("1") << 1 << 100.0 << QStringList{} << QRectF() << "copy"
                           << QRectF(20, 20, 335, 44);
        QTest::newRow("2") << 2 << 146.0 << QStringList{} << QRectF() << "save"
                           << QRectF(40, 25, 295, 44);
        QTest::newRow("3") << 3 << 160.0 << QStringList{"QQ", "朋友圈"}
                           << QRectF(0, 10, 187.5, 93.75) << "" << QRectF();
        QTest::newRow("4") << 4 << 220.0 << QStringList{"QQ", "朋友圈"} << QRectF(0, 10, 187.5, 75)
                           << "save" << QRectF(40, 100, 295, 44);
    }
    void fixedLayouts()
    {
        QFETCH(int, type);
        QFETCH(double, height);
        QFETCH(QStringList, titles);
        QFETCH(QRectF, firstItem);
        QFETCH(QString, button);
        QFETCH(QRectF, buttonFrame);
        // Owned by unique_ptr because this sheet is never shown, so no dismissal will delete it.
        std::unique_ptr<ShareSheet> sheet(ShareSheet::initWithType(type));
        QCOMPARE(sheet->sheetType(), type);
        QCOMPARE(sheet->panelHeight(), height);
        QStringList shown;
        for (const ShareItemView& item : sheet->items())
            shown.append(item.title);
        QCOMPARE(shown, titles);
        if (!titles.isEmpty()) {
            QCOMPARE(sheet->items().first().frame, firstItem);
            // Tags on fixed layouts start at 100 and count up, matching the tag rows in
            // tagsToCodes.
            QCOMPARE(sheet->items().first().tag, 100);
            // The 50x50 icon sits 5 from the item's top and is centred across its width; for a
            // 75-wide item x is (75 - 50) / 2 = 12.5.
            QCOMPARE(sheet->items().first().iconFrame,
                     QRectF((firstItem.width() - 50) / 2, 5, 50, 50));
        }
        // The button comes back as a property map with visible, action and geometry keys.
        const QVariantMap b = sheet->button();
        // visible must be false exactly when the row expects no button.
        QCOMPARE(b.value("visible").toBool(), !button.isEmpty());
        if (!button.isEmpty()) {
            QCOMPARE(b.value("action").toString(), button);
            QCOMPARE(QRectF(b.value("x").toDouble(), b.value("y").toDouble(),
                            b.value("width").toDouble(), b.value("height").toDouble()),
                     buttonFrame);
        }
    }

    void tagsToCodes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("code");
        // Types 0 to 2 share one six-tag table, in which 101 maps to 5 and 105 maps to 0.
        for (int type : {0, 1, 2}) {
            const QByteArray t = QByteArray::number(type);
            QTest::newRow(t + "/100") << type << 100 << 1;
            QTest::newRow(t + "/101 QZone") << type << 101 << 5;
            QTest::newRow(t + "/102") << type << 102 << 4;
            QTest::newRow(t + "/103") << type << 103 << 3;
            QTest::newRow(t + "/104") << type << 104 << 2;
            QTest::newRow(t + "/105") << type << 105 << 0;
        }
        // Types 3 and 4 have only two items, so 101 maps to 4 here and tags past 101 give 0.
        for (int type : {3, 4}) {
            const QByteArray t = QByteArray::number(type);
            QTest::newRow(t + "/100") << type << 100 << 1;
            QTest::newRow(t + "/101 Moments") << type << 101 << 4;
            QTest::newRow(t + "/102 none") << type << 102 << 0;
            QTest::newRow(t + "/103 none") << type << 103 << 0;
        }
    }
    void tagsToCodes()
    {
        QFETCH(int, type);
        QFETCH(int, tag);
        QFETCH(int, code);
        QCOMPARE(ShareSheet::codeForTag(type, tag), code);
    }

    void platformList()
    {
        // Held through QPointer because the sheet deletes itself after dismissing; the pointer
        // goes null instead of dangling.
        QPointer<ShareSheet> sheet = ShareSheet::initWithPlatforms(
            {platform(3, "微信好友"), platform(4, "朋友圈"), platform(1, "QQ好友"), platform(0, "x")});
        QCOMPARE(sheet->panelHeight(), 160.0);
        // On a list-built sheet the tags are the platform codes themselves, in the given order,
        // not numbers counted from 100.
        QCOMPARE(itemTags(*sheet), (QList<int>{3, 4, 1, 0}));
        // Four entries split 375 into quarters, so the second item starts at 93.75, and items here
        // are 80 high.
        QCOMPARE(sheet->items().at(1).frame, QRectF(375.0 / 4, 10, 375.0 / 4, 80));
        QCOMPARE(sheet->items().at(1).title, QStringLiteral("朋友圈"));
        QCOMPARE(sheet->items().at(1).icon, QStringLiteral("share_wx_timeline"));
        // The entry with code 0 keeps its slot and tag but is given no icon and no title.
        QCOMPARE(sheet->items().at(3).icon, QString()); // empty slot
        QCOMPARE(sheet->items().at(3).title, QString());

        QList<int> chosen;
        sheet->setBlock([&](int code) { chosen.append(code); });
        sheet->show();
        QVERIFY(Overlays::shared()->hasPopup(sheet));
        QVERIFY(sheet->isShown());
        // chooseItem takes the platform code, and the block receives that same 4.
        sheet->chooseItem(4);
        QCOMPARE(chosen, QList<int>{4});
        QVERIFY(sheet->isDismissing());
        QTRY_VERIFY(!sheet); // removed from the window, then gone
        QVERIFY(Overlays::shared()->popups().isEmpty());

        // An empty platform list yields no items; this sheet is never shown, so unique_ptr deletes
        // it.
        std::unique_ptr<ShareSheet> empty(ShareSheet::initWithPlatforms({}));
        QVERIFY(empty->items().isEmpty());
    }

    void installTest_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("missing"); // which app is missing
        QTest::addColumn<QString>("alert");   // "" when the block is called
        // Tags 100 and 101 on type 0 need the qq SDK, 103 and type 3's 101 need wechat, 104 needs
        // weibo. The last row shows that a missing app only blocks the tags that need it.
        QTest::newRow("qq installed") << 0 << 100 << "" << "";
        QTest::newRow("qq missing") << 0 << 100 << "qq" << "您没有安装QQ客户端";
        QTest::newRow("qzone missing") << 0 << 101 << "qq" << "您没有安装QQ客户端";
        QTest::newRow("weibo missing") << 0 << 104 << "weibo" << "您没有安装微博客户端";
        QTest::newRow("wechat missing") << 0 << 103 << "wechat" << "您没有安装微信客户端";
        QTest::newRow("moments missing") << 3 << 101 << "wechat" << "您没有安装微信客户端";
        QTest::newRow("weibo missing, wechat chosen") << 0 << 102 << "weibo" << "";
    }
    void installTest()
    {
        QFETCH(int, type);
        QFETCH(int, tag);
        QFETCH(QString, missing);
        QFETCH(QString, alert);
        // Only the app named in the row is marked missing, so at most one SDK reads as not
        // installed.
        sdks.qq->installed = missing != "qq";
        sdks.weibo->installed = missing != "weibo";
        sdks.wechat->installed = missing != "wechat";
        QPointer<ShareSheet> sheet = ShareSheet::initWithType(type);
        QList<int> chosen;
        sheet->setBlock([&](int code) { chosen.append(code); });
        sheet->show();
        sheet->share(tag);
        // On success the block gets the code for the tag and no alert is raised; otherwise the
        // block is skipped and an alert with no title and the single button 完成 shows the row's
        // message.
        if (alert.isEmpty()) {
            QCOMPARE(chosen, QList<int>{ShareSheet::codeForTag(type, tag)});
            QCOMPARE(Overlays::shared()->alertCount(), 0);
        } else {
            QVERIFY(chosen.isEmpty());
            QCOMPARE(Overlays::shared()->alertMessage(), alert);
            QCOMPARE(Overlays::shared()->alertTitle(), QString());
            QCOMPARE(Overlays::shared()->alertButtons(), QStringList{"完成"});
        }
        // Both the success path and the alert path end with the sheet dismissing.
        QVERIFY(sheet->isDismissing());
        QTRY_VERIFY(!sheet);
    }

    void withoutBlockOnlyDismisses_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("items") << 0;
        QTest::newRow("copy") << 1;
        QTest::newRow("save") << 2;
        QTest::newRow("save under items") << 4;
    }
    void withoutBlockOnlyDismisses()
    {
        QFETCH(int, type);
        // qq is marked missing, yet with no block set, tag 100 raises no alert and the sheet only
        // dismisses.
        sdks.qq->installed = false;
        QPointer<ShareSheet> sheet = ShareSheet::initWithType(type);
        sheet->show();
        // Type 0 has no button, so an item is chosen; the other types press their button.
        if (type == 0)
            sheet->share(100);
        else
            sheet->chooseButton();
        QCOMPARE(Overlays::shared()->alertCount(), 0);
        QVERIFY(sheet->isDismissing());
        QTRY_VERIFY(!sheet);
    }

    void buttons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        // Copy sends 6 and save sends 7, whether the save button stands alone (type 2) or sits
        // under items (type 4).
        QTest::newRow("copy link") << 1 << 6;
        QTest::newRow("save and share") << 2 << 7;
        QTest::newRow("save under items") << 4 << 7;
    }
    void buttons()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QPointer<ShareSheet> sheet = ShareSheet::initWithType(type);
        QList<int> chosen;
        sheet->setBlock([&](int c) { chosen.append(c); });
        sheet->show();
        sheet->chooseButton();
        QCOMPARE(chosen, QList<int>{code});
        QTRY_VERIFY(!sheet);
    }

    void cancelDismisses()
    {
        QPointer<ShareSheet> sheet = ShareSheet::initWithType(0);
        int calls = 0;
        sheet->setBlock([&](int) { ++calls; });
        sheet->show();
        // dismiss clears isShown at once while deletion waits until later, and it never calls the
        // block.
        sheet->dismiss();
        QVERIFY(!sheet->isShown());
        QTRY_VERIFY(!sheet);
        QCOMPARE(calls, 0);
    }

    // The panel and the card are white at alpha 0.9; the card enters from scale 0.8 and
    // shrinks to 0.7 only while it leaves.
    void surfacesAndCardScale()
    {
        // Alpha 230 is the 0.9 from the comment above: 0.9 * 255 = 229.5, stored as 230.
        QCOMPARE(SharePopup::surfaceColor().rgba(), qRgba(255, 255, 255, 230));
        QPointer<ShareSheet> sheet = ShareSheet::initWithType(0);
        QCOMPARE(sheet->property("surfaceColor").value<QColor>().rgba(), qRgba(255, 255, 255, 230));
        // This sheet was never shown, so it is deleted directly; the QPointer just turns null.
        delete sheet;

        QPointer<PictureShareMenuView> menu = new PictureShareMenuView;
        QCOMPARE(menu->property("surfaceColor").value<QColor>().rgba(), qRgba(255, 255, 255, 230));
        // The scale is recorded before show and at each shownChanged, giving 0.8 on entry, 1.0
        // once shown and 0.7 while leaving.
        QList<double> scales{menu->cardScale()};
        connect(menu, &SharePopup::shownChanged, this, [&] { scales.append(menu->cardScale()); });
        menu->show();
        // Cancelling emits shownChanged a second time, which records the leaving scale.
        menu->cancleAction();
        QCOMPARE(scales, (QList<double>{0.8, 1.0, 0.7}));
        QTRY_VERIFY(!menu);
    }

    void pictureMenu()
    {
        QPointer<PictureShareMenuView> menu = new PictureShareMenuView;
        QCOMPARE(menu->items().size(), 2);
        // The two items are 50x70 at y 85, with their left edges 90 apart.
        QCOMPARE(menu->items().at(0).frame, QRectF(40, 85, 50, 70));
        QCOMPARE(menu->items().at(1).frame, QRectF(130, 85, 50, 70));
        QCOMPARE(menu->items().at(1).title, QStringLiteral("微信"));
        QList<int> choices;
        bool dismissingFirst = false;
        menu->setBlock([&](PictureShareMenuView* view, int choice) {
            // The block receives the menu itself, which is already dismissing when the block runs.
            QCOMPARE(view, menu.data());
            dismissingFirst = view->isDismissing();
            choices.append(choice);
        });
        menu->show();
        QVERIFY(Overlays::shared()->hasPopup(menu));
        // other takes a tag and passes the tag minus 100 to the block: 102 arrives as 2, and 101
        // as 1 below.
        menu->other(102);
        QCOMPARE(choices, QList<int>{2});
        QVERIFY(dismissingFirst);
        QTRY_VERIFY(!menu);

        QPointer<PictureShareMenuView> second = new PictureShareMenuView;
        second->setBlock([&](PictureShareMenuView*, int choice) { choices.append(choice); });
        second->show();
        second->other(101);
        QCOMPARE(choices, (QList<int>{2, 1}));
        QTRY_VERIFY(!second);

        QPointer<PictureShareMenuView> cancelled = new PictureShareMenuView;
        cancelled->setBlock([&](PictureShareMenuView*, int choice) { choices.append(choice); });
        cancelled->show();
        // Cancelling never calls the block, so choices still holds only the two earlier entries.
        cancelled->cancleAction();
        QTRY_VERIFY(!cancelled);
        QCOMPARE(choices.size(), 2);
    }
};

// QTEST_MAIN creates the application object and runs the private slots in order; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(SharePanelsTest)
#include "tst_sharepanels.moc"
