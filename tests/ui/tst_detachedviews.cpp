// The views no screen opens yet: text view with placeholder, coach marks, notice bar, channel
// drop-downs, image row (with the poster grid cell's save-and-share, which it shares), photo strip,
// the member cards and tiles, and the income page.
#include "PlatformFakes.h"
#include "ShareSdkFake.h"
#include "TestSupport.h"

#include "content/DetachedImageViews.h"
#include "content/DetachedMenus.h"
#include "image/TZImageListCell.h"
#include "share/PictureShareMenuView.h"
#include "share/ShareSheet.h"
#include "core/ConfigManger.h"
#include "core/UserManger.h"
#include "member/MemberDetachedViews.h"
#include "member/ShowCashViewController.h"
#include "model/MenuList.h"
#include "platform/Pasteboard.h"
#include "platform/PhotoAlbum.h"
#include "platform/SystemShareSheet.h"
#include "platform/UserDefaults.h"
#include "ui/AppScreen.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"
#include "ui/DetachedViews.h"
#include "ChannelSamples.h"
#include "ui/Overlays.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// Counts the header's button calls, so the test can tell whether clickBtn reached a delegate.
class RecordingHeaderDelegate : public ProfileHeaderDelegate
{
public:
    int clicks = 0;
    void profileHeaderDidClickBtn(ProfileHeader*) override { ++clicks; }
};

// The newest pop-up over the window of that kind, or null.
template<typename T>
T* topPopup()
{
    // Only the newest pop-up is checked. A T under a newer pop-up of another kind gives null.
    const QList<QObject*> popups = Overlays::shared()->popups();
    return popups.isEmpty() ? nullptr : qobject_cast<T*>(popups.last());
}

// The same solid 60×40 blue image on every call, so a saved picture can be compared with a fresh
// one by value.
QImage picture()
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}
} // namespace

class TestDetachedViews : public AppStateTest
{
    Q_OBJECT

private slots:
    void init()
    {
        AppStateTest::init();
        // Every width and height below (375, 667) comes from this screen size.
        AppScreen::setSize(QSizeF(375, 667));
    }
    void cleanup()
    {
        // Clears the reader that incomePageCaptureAndCode replaces, so later tests start with an
        // empty one again.
        ShowCashViewController::setQrReader({});
        AppStateTest::cleanup();
    }

    void textViewPlaceholder()
    {
        EMTextView view;
        view.setPlaceholder(QStringLiteral("说点什么"));
        QCOMPARE(view.shownText(), QStringLiteral("说点什么"));
        QCOMPARE(view.shownColor(), view.placeholderColor());
        QCOMPARE(view.text(), QString());
        // An empty text leaves the placeholder showing while text() stays empty.
        view.setText(QString()); // an empty text changes nothing
        QCOMPARE(view.shownText(), QStringLiteral("说点什么"));
        view.startEditing();
        QCOMPARE(view.shownText(), QString());
        QCOMPARE(view.shownColor(), view.contentColor());
        view.typed(QStringLiteral("你好"));
        view.finishEditing();
        QCOMPARE(view.text(), QStringLiteral("你好"));
        // Text that happens to read like the placeholder is still text when in content colour.
        view.setText(QStringLiteral("说点什么"));
        QCOMPARE(view.text(), QStringLiteral("说点什么"));
    }

    void buttonRectsStartAtZero()
    {
        const QRectF content(12, 8, 100, 50);
        // The image takes the top 35 of the content's 50 points and the title takes the last 15.
        // Both start at 0,0, whatever the rect's own offset of 12,8.
        QCOMPARE(CustomButton::imageRectForContentRect(content), QRectF(0, 0, 100, 35));
        QCOMPARE(CustomButton::titleRectForContentRect(content), QRectF(0, 35, 100, 15));
    }

    void bootMarks_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QStringList>("images");  // shown before each tap
        QTest::addColumn<QStringList>("written"); // user-defaults keys written in all
        // Start 0 logged out shows only user_boot_4 and writes only wz_boot_have_show. Logged in,
        // it goes on to user_boot_5 and also writes md_boot_have_show.
        QTest::newRow("0 logged out") << 0 << false << QStringList{"user_boot_4"} << QStringList{"wz_boot_have_show"};
        QTest::newRow("0 logged in") << 0 << true << QStringList{"user_boot_4", "user_boot_5"}
                                     << QStringList{"wz_boot_have_show", "md_boot_have_show"};
        QTest::newRow("4") << 4 << false << QStringList{"user_boot_1", "user_boot_2"} << QStringList{"notice_boot_have_show"};
        QTest::newRow("3") << 3 << false << QStringList{"user_boot_6"} << QStringList{"ngc_boot_have_show"};
    }
    void bootMarks()
    {
        QFETCH(int, start);
        QFETCH(bool, loggedIn);
        QFETCH(QStringList, images);
        QFETCH(QStringList, written);
        UserManger::manger()->setAutoLogin(loggedIn);
        auto* view = new UserBootView(QRectF(), start);
        view->show();
        for (const QString& image : images) {
            QCOMPARE(view->bootImage(), image);
            QVERIFY(!view->isDismissing());
            view->changeIndex();
        }
        QVERIFY(view->isDismissing());
        const QStringList keys{"wz_boot_have_show", "md_boot_have_show", "tz_boot_have_show",
                               "ngc_boot_have_show", "notice_boot_have_show"};
        for (const QString& key : keys) {
            // Each key is present exactly when the row lists it, and its stored value is the key's
            // own name.
            QCOMPARE(UserDefaults::standard().contains(key), written.contains(key));
            if (written.contains(key))
                QCOMPARE(UserDefaults::standard().stringForKey(key), key);
        }
        // The pop-up leaves after isDismissing turns true, so this waits for it.
        QTRY_VERIFY(!Overlays::shared()->hasPopup(view));
    }

    void bootMarkFramesUseTheTabWidth()
    {
        // Without a tab shell the bar counts as one tab: T is the whole width.
        UserBootView view(QRectF(), 2);
        // With a bar of one 375-point tab, x = 375 + 20 = 395. The 184×157 frame ends 30 points
        // above the bottom: y = 667 − 157 − 30 = 480.
        QCOMPARE(view.bootFrame(), QRectF(375 + 20, 667 - 157 - 30, 184, 157));
        view.setIndex(7); // only stored
        QCOMPARE(view.index(), 7);
        // The image still follows the start index 2, giving user_boot_3.
        QCOMPARE(view.bootImage(), QStringLiteral("user_boot_3"));
    }

    void noticeBar()
    {
        BaseNavigationController nav(new BaseWebController(QStringLiteral("about:blank")));
        // A notice with an empty title pushes nothing when its detail is asked for.
        MTipView empty(QRectF(0, 0, 375, 30), {{"title", ""}, {"url", "https://example.net/n"}});
        empty.setNavigation(&nav);
        empty.showDetail();
        QCOMPARE(nav.viewControllers().size(), 1);
        MTipView notice(QRectF(0, 0, 375, 30), {{"title", "公告"}, {"url", "https://example.net/n"}});
        // The close control is a 30×30 square at the bar's right end: 375 − 30 = 345.
        QCOMPARE(notice.onOffFrame(), QRectF(345, 0, 30, 30));
        notice.setNavigation(&nav);
        notice.showDetail();
        QCOMPARE(nav.viewControllers().size(), 2);
        auto* page = qobject_cast<BaseWebController*>(nav.topViewController());
        QVERIFY(page);
        QCOMPARE(page->url(), QStringLiteral("https://example.net/n"));
        notice.close();
        QVERIFY(notice.isClosed());
    }

    void menuListLayout_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("lastRowY");
        // Each row of pills adds 45 points to a 40-point base. Zero channels give 40, up to four
        // give 85, and five give 130. With five, the last pill opens the second row at y 85.
        QTest::newRow("none") << 0 << 40.0 << -1;
        QTest::newRow("four") << 4 << 85.0 << 40;
        QTest::newRow("five") << 5 << 130.0 << 85;
    }
    void menuListLayout()
    {
        QFETCH(int, channels);
        QFETCH(double, height);
        QFETCH(int, lastRowY);
        installChannels(channels);
        MenuListView view;
        QCOMPARE(view.viewHeight(), height);
        QCOMPARE(int(view.menuButtons().size()), channels);
        if (channels == 0)
            return;
        const MenuListView::Pill& last = view.menuButtons().last();
        QCOMPARE(int(last.frame.y()), lastRowY);
        // Pills are (375 − 76) / 4 = 74.75 wide, four to a row, with 12 points between them and
        // starting at x 20. Four channels put the last pill at 20 + 3 × 86.75 = 280.25.
        QCOMPARE(last.frame.x(), 20.0 + ((channels - 1) % 4) * ((375.0 - 76) / 4 + 12));
        QCOMPARE(last.frame.width(), (375.0 - 76) / 4);
    }

    void menuListSelection()
    {
        installChannels(5);
        auto* view = new MenuListView;
        // Selecting the third channel disables the pill with tag 2 only.
        view->setSelectedMenu(view->menus().at(2));
        QList<int> disabled;
        for (const MenuListView::Pill& pill : view->menuButtons())
            if (!pill.enabled)
                disabled << pill.tag;
        QCOMPARE(disabled, QList<int>{2});

        int chosen = -1;
        bool dismissed = false;
        view->setBlock([&](int index, const Menu&) { chosen = index; });
        view->setDismissBlock([&] { dismissed = true; });
        // The clock is installed before the menu shows, so its delayed call runs on the manual
        // clock.
        auto clock = ManualClock::install();
        view->showInView();
        view->menuClick(4);
        QCOMPARE(view->selectedMenu().type, 14);
        QCOMPARE(chosen, -1); // the chosen pill shows before the menu goes
        // The block and the dismissal come 0.25 s after the click, on the manual clock.
        clock->advance(0.25);
        QCOMPARE(chosen, 4);
        QVERIFY(dismissed);
    }

    void channelGridMoves()
    {
        installChannels(3);
        HMangerMenu menu;
        // The grid fills the screen below a 64-point bar: 667 − 64 = 603.
        QCOMPARE(menu.frame(), QRectF(0, 0, 375, 667 - 64));
        QCOMPARE(menu.menus().size(), 2);
        QVERIFY(!menu.moveItem(0, 0, 0, 2)); // the first pill stays
        QVERIFY(!menu.moveItem(0, 2, 1, 0)); // nothing goes in front of a first pill
        // Moves the third pill of section 0 into the second place of section 1. Only the menu's
        // own sections change.
        QVERIFY(menu.moveItem(0, 2, 1, 1));
        QCOMPARE(menu.menus().at(0).size(), 2);
        QCOMPARE(menu.menus().at(1).at(1).type, 12);
        QCOMPARE(ConfigManger::manger()->menu()->menus().size(), 3); // the configuration is untouched

        // What the view reads: the chosen channel marked in every section it sits in.
        QSignalSpy changed(&menu, &HMangerMenu::menusChanged);
        // One menusChanged per selection. The view reads the flag from each item's map in
        // sectionsVariant.
        menu.setSelectedMenu(menu.menus().at(1).at(1));
        QCOMPARE(changed.size(), 1);
        const QVariantList sections = menu.sectionsVariant();
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections.at(1).toList().at(1).toMap().value(QStringLiteral("selected")).toBool(), true);
        QCOMPARE(sections.at(1).toList().at(0).toMap().value(QStringLiteral("selected")).toBool(), false);
        QCOMPARE(sections.at(0).toList().at(0).toMap().value(QStringLiteral("title")).toString(),
                 menu.menus().at(0).at(0).name);

        int tapped = -1;
        menu.setSelectedblock([&](int index, const Menu&) { tapped = index; });
        // A tap in section 1 calls no block. A tap in section 0 reports that item's index and
        // dismisses the menu.
        menu.itemTapped(1, 0);
        QCOMPARE(tapped, -1);
        menu.itemTapped(0, 1);
        QCOMPARE(tapped, 1);
        QVERIFY(menu.isDismissed());
    }

    void imageRowAndPhotoStrip()
    {
        // For width 320 the row is 2 × 290 / 3 + 60 points high, and the card is 300 wide.
        QCOMPARE(ImageListCell::height(320), 2 * 290.0 / 3 + 60);
        QCOMPARE(ImageListCell::cardFrame(320).width(), 300.0);
        ImageListCell cell;
        // A cell with no image shows a price of ￥0.00.
        QCOMPARE(cell.money(), QStringLiteral("￥0.00"));
        TZImage image;
        image.tz_price = QStringLiteral("0.50");
        image.tz_scan_count = QStringLiteral("12");
        cell.update(image);
        QCOMPARE(cell.money(), QStringLiteral("￥0.50"));
        QCOMPARE(cell.read(), QStringLiteral("扫码数：12"));

        PFPhotoWallView wall(QRectF(0, 0, 375, 90));
        wall.setImages({"a", "b", "c", "d"});
        QCOMPARE(wall.numberOfPages(), 4);
        // Each pair is a scroll end offset and the page expected on a 375-wide strip. Offset 200
        // stays on page 0.
        const QList<QPair<double, int>> stops{{0, 0}, {375, 1}, {750, 2}, {1125, 2}, {200, 0}};
        for (const auto& [offset, page] : stops) {
            wall.scrollViewDidEndDecelerating(offset, 375);
            QCOMPARE(wall.currentPage(), page);
        }
    }

    // The save-and-share of both image cards, the image row and the poster grid's cell: the
    // "保存本地并分享" panel; its button saves the cover's picture and only then offers it to QQ or
    // WeChat, which open their apps. No picture, or an album that fails, shows "保存失败" and no
    // card.
    void imageCardsSaveAndShare_data()
    {
        QTest::addColumn<bool>("gridCell");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<QString>("albumError");
        QTest::addColumn<bool>("card");
        // Each case runs on both the image row and the grid cell.
        for (const bool grid : {false, true}) {
            const char* cell = grid ? "grid cell" : "image row";
            QTest::addRow("%s, saved", cell) << grid << true << QString() << true;
            QTest::addRow("%s, cover not loaded", cell) << grid << false << QString() << false;
            QTest::addRow("%s, album fails", cell) << grid << true << QStringLiteral("disk full") << false;
        }
    }
    void imageCardsSaveAndShare()
    {
        QFETCH(bool, gridCell);
        QFETCH(bool, withPicture);
        QFETCH(QString, albumError);
        QFETCH(bool, card);
        auto album = std::make_shared<RecordingPhotoAlbum>();
        // A non-empty error makes the recording album fail the save.
        album->error = albumError;
        PhotoAlbum::setShared(album);
        FakeShareSdks sdks = FakeShareSdks::install();
        Recorded::resetHud();
        ImageListCell cell;
        const QImage cover = withPicture ? picture() : QImage();
        cell.setCoverImage(cover);

        // The grid cell takes the cover through its static shareAction. The row uses the cover set
        // on it.
        if (gridCell)
            TZImageListCell::shareAction(cover);
        else
            cell.shareAction(nullptr);
        auto* sheet = topPopup<ShareSheet>();
        QVERIFY(sheet);
        QCOMPARE(sheet->sheetType(), 2);
        QCOMPARE(sheet->button().value(QStringLiteral("title")).toString(), QStringLiteral("  保存本地并分享"));
        QCOMPARE(sheet->panelWidth(), AppScreen::width());
        sheet->chooseButton();
        // The save's result arrives through queued calls, so the album and the card are checked
        // only after a flush.
        flushQueuedDeliveries();
        QCOMPARE(album->saved.size(), withPicture ? 1 : 0);
        if (withPicture)
            QCOMPARE(album->saved.first(), picture());
        // "保存失败" shows exactly when no card follows.
        QCOMPARE(Recorded::hud().contains(QStringLiteral("error:保存失败")), !card);
        auto* menu = topPopup<PictureShareMenuView>();
        QCOMPARE(menu != nullptr, card);
        if (!card)
            return;
        // 101 opens QQ and 102 opens WeChat. Each press opens only its own app.
        menu->other(101);
        QCOMPARE(sdks.qq->openCount, 1);
        // Called with no argument, it shows the card at once, without the save panel.
        cell.shareAction(); // the card by itself
        topPopup<PictureShareMenuView>()->other(102);
        QCOMPARE(sdks.wechat->openCount, 1);
        QCOMPARE(sdks.qq->openCount, 1);
    }

    // The row's system sheet shares the cover's picture only, without the system's own
    // activities that make no sense for it.
    void imageRowSystemSheet()
    {
        auto sheet = std::make_shared<FakeSystemShareSheet>();
        SystemShareSheet::install(sheet);
        ImageListCell cell;
        cell.setCoverImage(picture());
        cell.showActivity();
        QCOMPARE(sheet->presented.size(), 1);
        // Only the cover picture is handed to the sheet.
        QCOMPARE(sheet->presented.first(), QVariantList{picture()});
        const QStringList excluded = sheet->excluded.first();
        // Exactly eight system activities are left out, and each one is listed below.
        QCOMPARE(excluded.size(), 8);
        for (const QString& type : {SystemShareSheet::Print, SystemShareSheet::Message, SystemShareSheet::SaveToCameraRoll,
                                    SystemShareSheet::AssignToContact, SystemShareSheet::Mail, SystemShareSheet::AirDrop,
                                    SystemShareSheet::AddToReadingList, SystemShareSheet::PostToTwitter})
            QVERIFY2(excluded.contains(type), qPrintable(type));
        flushQueuedDeliveries(); // the sheet's answer is taken without a report or a pop-up
        QVERIFY(Overlays::shared()->popups().isEmpty());
    }

    void moneyTile_data()
    {
        QTest::addColumn<QString>("des");
        QTest::addColumn<QString>("num");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("icon");
        // A description with 人数 shows a whole number (12.7 gives 12) and an icon. Money shows two
        // decimals, and an empty figure shows 0.00.
        QTest::newRow("pupils") << "我的徒弟(人数)" << "12.7" << "12" << true;
        QTest::newRow("money") << "今日收入" << "12.7" << "12.70" << false;
        QTest::newRow("no figure") << "今日收入" << "" << "0.00" << false;
    }
    void moneyTile()
    {
        QFETCH(QString, des);
        QFETCH(QString, num);
        QFETCH(QString, shown);
        QFETCH(bool, icon);
        ProfileMoney money;
        money.des = des;
        money.num = num;
        MoneyCell cell;
        cell.setMoneyModel(money);
        QCOMPARE(cell.numText(), shown);
        QCOMPARE(cell.iconShown(), icon);
        const MoneyCell::Frames f = cell.layout(QSizeF(125, 80));
        // The text block is 53 points high, centred in 80: (80 − 53) / 2 = 13.5.
        QCOMPARE(f.des.y(), (80.0 - 53) / 2);
        QCOMPARE(f.icon.x(), f.des.right() + 5);
        QCOMPARE(f.num.y(), f.des.bottom() + 8);
    }

    void cardsAndHeader()
    {
        // The card's width scales with the screen: 250 / 320 × 375 ≈ 292.97.
        QCOMPARE(PRMaterialsAlertView::cardSize(QSizeF(320, 480)), QSizeF(250, 350));
        const QSizeF phone = PRMaterialsAlertView::cardSize(QSizeF(375, 667));
        QVERIFY(qAbs(phone.width() - 292.97) < 0.01);
        QVERIFY(qAbs(phone.height() - 411.00) < 0.01);

        HongBaoView card; // nothing sets the sign record
        // With no sign record, both amounts read 0.00.
        QCOMPARE(card.todayText(), QStringLiteral("￥0.00"));
        QCOMPARE(card.tomorrowText(), QStringLiteral("明日签到可获得0.00元"));

        ProfileHeader header;
        // With no delegate, a click does nothing.
        header.clickBtn(); // no delegate: ignored
        RecordingHeaderDelegate delegate;
        header.setDelegate(&delegate);
        header.clickBtn();
        QCOMPARE(delegate.clicks, 1);
        // The 70×30 button sits 20 points from the right edge: 375 − 20 − 70 = 285.
        QCOMPARE(ProfileHeader::layout(QSizeF(375, 150)).detailBtn, QRectF(285, 98, 70, 30));
    }

    void incomePagePanelAndChoices()
    {
        auto board = std::make_shared<MemoryPasteboard>();
        Pasteboard::install(board);
        ShowCashViewController page(QStringLiteral("https://example.net/invite?uid=7"));
        const QStringList titles = [] {
            QStringList t;
            for (const ShareConfig& c : ShowCashViewController::platforms())
                t << QStringLiteral("%1:%2").arg(c.title).arg(c.platform);
            return t;
        }();
        // Each platform is shown as title:code, in the order the panel offers them.
        QCOMPARE(titles, (QStringList{"QQ:1", "微信:3", "朋友圈:4", "微博:2"}));

        Recorded::resetHud();
        // Choice 5, QQ空间, is refused with an error. Choice 6 copies the invite link and reports
        // success.
        page.choose(5);
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("error:该内容不支持分享到QQ空间"));
        page.choose(6);
        QCOMPARE(board->string(), QStringLiteral("https://example.net/invite?uid=7"));
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("success:复制成功"));
    }

    void incomePageCaptureAndCode()
    {
        ShowCashViewController page(QStringLiteral("https://example.net/invite?uid=7"));
        const ShowCashViewController::Layout l = ShowCashViewController::layout(375);
        const QImage shot = page.captureScrollView();
        // The picture ends 75 pt before the page does: the slogan is in, the button is not.
        QCOMPARE(shot.height(), int((l.contentSize.height() - 75) * 2));
        const double shotHeight = shot.height() / 2.0;
        // The slogan may end up to 1 point past the capture's edge. The button starts at least 9
        // points below it.
        QVERIFY(l.slogan.bottom() <= shotHeight + 1);
        QVERIFY(l.button.top() >= shotHeight + 9);

        // The platform's detector reads the invite link back from the captured page.
        page.longPressCodeView();
        QCOMPARE(Recorded::alerts().last(), QStringLiteral("扫描结果|https://example.net/invite?uid=7|确定"));
        // A reader that finds nothing makes the alert say the code cannot be read.
        ShowCashViewController::setQrReader([](const QImage&) { return QString(); });
        page.longPressCodeView();
        QCOMPARE(Recorded::alerts().last(), QStringLiteral("扫描结果|二维码不能识别|确定"));
    }
};

QTEST_MAIN(TestDetachedViews)
#include "tst_detachedviews.moc"
