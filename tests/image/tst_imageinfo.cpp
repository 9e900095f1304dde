/*
 * Checks the poster page against a scripted service that serves a generated 1080 x 1920 image at
 * img/large.png, into which the page composes a QR code for the record's codeUrl. init builds a
 * fresh navigation stack over a RootScreen for each test and swaps in recording album and picker
 * doubles, so saves and permission answers can be steered. Each test pushes a page built from a
 * record or from an id, then acts on it. The tests cover layout and zoom, load failures that pop
 * the page, logout, the share panel with its pre-report and credit requests, refusal when no code
 * fits, album saving, the long-press sheet, and the detail request. Analytics and HUD events are
 * read back through Recorded.
 */
#include "Recorded.h"
#include "share/PictureShareMenuView.h"
#include "share/ShareSheet.h"
#include "image/ImageInfoViewController.h"
#include "platform/Analytics.h"
#include "platform/ImagePicker.h"
#include "platform/PhotoAlbum.h"
#include "platform/QrCodeDetector.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"

#include "ShareFixture.h"
#include "SandboxCaptcha.h"

#include <QPainter>

namespace {
// A bare root screen that counts its appearances, so a test can see the stack come back to it
// after the page is popped.
class RootScreen : public BaseViewController
{
public:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/none.qml")); }
    void viewDidAppear(bool animated) override
    {
        BaseViewController::viewDidAppear(animated);
        ++appeared;
    }
    int appeared = 0;
};

// 1080 x 1920 with a white square at (100, 1500, 300).
QImage largePoster()
{
    // The white rectangle spans (90, 1490) to (410, 1810), which is 10 px beyond the record's 300
    // px square at (100, 1500), so that square lies wholly on white.
    QImage image(1080, 1920, QImage::Format_RGB32);
    image.fill(QColor(180, 70, 90));
    QPainter painter(&image);
    painter.fillRect(QRect(90, 1490, 320, 320), Qt::white);
    return image;
}

// Collects the eventId of each recorded analytics call of kind "event", in recording order, and
// skips calls of any other kind.
QStringList eventIds()
{
    QStringList ids;
    for (const Analytics::Call& call : Recorded::analytics()) {
        if (call.what == QStringLiteral("event"))
            ids.append(call.values.value(QStringLiteral("eventId")).toString());
    }
    return ids;
}

// Returns the last popup shown if it is a T, and null if it is another type or if no popup is
// open.
template <class T>
T* topPopup()
{
    const QList<QObject*> popups = Overlays::shared()->popups();
    return popups.isEmpty() ? nullptr : qobject_cast<T*>(popups.last());
}
} // namespace

class TestImageInfo : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;
    std::shared_ptr<RecordingPhotoAlbum> album;
    std::shared_ptr<RecordingImagePicker> picker;
    BaseNavigationController* stack = nullptr;
    RootScreen* root = nullptr;
    // The link the record asks the poster to encode; the QR detector's reading of composed, shared
    // and saved images is compared against it.
    const QString qrUrl = QStringLiteral("http://127.0.0.1/h5/poster.html?id=3001");

    // Starts from the default record; each key in changes overrides the default, and a null value
    // removes the key instead, e.g. {"weixin": null} drops the record's own app id.
    QJsonObject record(const QJsonObject& changes = {}) const
    {
        QJsonObject o{{"id", "3001"},
                      {"imageBig", f->service->url().toString() + "img/large.png"},
                      {"income", "0.30"},
                      {"isHighPrice", 2},
                      {"startX", "100"},
                      {"startY", "1500"},
                      {"size", "300"},
                      {"codeUrl", qrUrl},
                      {"weixin", QJsonObject{{"appId", "wxposter"}}}};
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value().isNull())
                o.remove(it.key());
            else
                o.insert(it.key(), it.value());
        }
        return o;
    }

    // The default "downImage" button makes the pop-up menu appear after a save; the open.weixin
    // app id is the fallback when the record has none.
    void configure(const QJsonArray& imageButtons = {"downImage"})
    {
        installConfig(QJsonObject{
            {"imageMoneyButton", imageButtons},
            {"open", QJsonObject{{"weixin", QJsonObject{{"appId", "wxconfig"}}}}},
            {"contentButtonText", QJsonObject{{"imageMoney", "分享图片赚钱"}}}});
    }

    // Pushes the page of a record and waits until its poster is composed.
    ImageInfoViewController* open(const QJsonObject& json, bool waitForPoster = true)
    {
        // With waitForPoster false the page is returned at once, for tests where the image never
        // arrives or cannot be decoded.
        auto* page = new ImageInfoViewController(makeRecord<TZImage>(json));
        stack->pushViewController(page, true);
        // Returns null if the poster is not composed within 10 s, and callers reject that with
        // QVERIFY.
        if (waitForPoster && !QTest::qWaitFor([page] { return !page->poster().isNull(); }, 10000))
            return nullptr;
        return page;
    }

    QStringList hudEvents() const { return Recorded::hud(); }

private slots:
    void init()
    {
        f = std::make_unique<ShareFixture>();
        QVERIFY(f->start());
        configure();
        UserManger::manger()->setAutoLogin(true);
        // Every page downloads imageBig from this path; failure tests overwrite this answer before
        // they open a page.
        f->service->setAnswer("img/large.png", ScriptedAnswer::raw(SandboxCaptcha::encodePng(largePoster()), "image/png"));
        album = std::make_shared<RecordingPhotoAlbum>();
        PhotoAlbum::setShared(album);
        picker = std::make_shared<RecordingImagePicker>();
        ImagePicker::setShared(picker);
        Recorded::clearAnalytics();
        // The root and the stack are rebuilt for each test, so depth 1 always means that only
        // RootScreen is left.
        root = new RootScreen;
        stack = new BaseNavigationController(root);
        stack->stackWillAppear(false);
        stack->stackDidAppear(false);
    }
    void cleanup()
    {
        // Deleting the stack first removes the root and any pushed pages while the fixture's
        // service still exists.
        delete stack;
        stack = nullptr;
        f.reset();
    }

    // The 1080 x 1920 poster becomes 540 x 960 pt, fitted to the 375 pt width.
    void composesAndLaysOutThePoster()
    {
        ImageInfoViewController* page = open(record());
        QVERIFY(page);
        QVERIFY(page->earnEnabled());
        QVERIFY(page->posterHasQrCode());
        QCOMPARE(page->earnTitle(), QStringLiteral("  分享图片赚钱"));
        QCOMPARE(page->rightItemImage(), QStringLiteral("top_FX"));
        // The 1080 x 1920 pixels at scale 2 give 540 x 960 pt; fitting 375 pt gives a scale of
        // 375/540 ≈ 0.694 and a height of 960 × 0.694 ≈ 666.7.
        QCOMPARE(page->poster().deviceIndependentSize(), QSizeF(540, 960));
        QCOMPARE(page->poster().size(), QSize(1080, 1920)); // composed at scale 2
        QCOMPARE(page->scrollHeight(), 543.0);
        QCOMPARE(page->zoomScale(), 375.0 / 540);
        QCOMPARE(page->minimumZoomScale(), 375.0 / 540);
        QCOMPARE(page->imageFrame(), QRectF(0, 0, 375, 960 * 375.0 / 540));
        QCOMPARE(page->contentSize(), QSizeF(375, 960 * 375.0 / 540));
        QVERIFY(eventIds().contains("pic_clickin"));

        // Zooming stays between the fitted scale and 1; at 1 the poster scrolls both ways.
        page->setZoomScale(5);
        QCOMPARE(page->zoomScale(), 1.0);
        QCOMPARE(page->contentSize(), QSizeF(540, 960));
        page->scrollViewDidEndZooming(0.1);
        QCOMPARE(page->zoomScale(), 375.0 / 540);
    }

    void grayBoxBeforeThePoster()
    {
        // A silent answer never delivers the image, so the page keeps its placeholder and earning
        // stays off.
        f->service->setAnswer("img/large.png", ScriptedAnswer::silent());
        ImageInfoViewController* page = open(record(), false);
        QVERIFY(!page->earnEnabled());
        // The placeholder keeps a 320:390 ratio at full width: 375 × 390 / 320 ≈ 457.0 pt, centred
        // in 543 pt, so its top is at about 43 pt.
        const double h = 375 * 390 / 320.0;
        QCOMPARE(page->imageFrame(), QRectF(0, (543 - h) / 2, 375, h));
        // Before the poster, the right item answers that the image failed and the page goes.
        page->makeMoney();
        QVERIFY(hudEvents().contains("error:图片加载失败"));
        QCOMPARE(stack->depth(), 1);
    }

    // A download that fails or bytes that are no image: the button stays off, a message, the page goes.
    void largeImageFailures_data()
    {
        QTest::addColumn<QString>("imageBig");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // An empty imageBig keeps the default address and only the served answer changes; "-"
        // removes the key, and any other value replaces the address.
        QTest::newRow("not found") << "" << 404 << QByteArray("missing");
        QTest::newRow("no image") << "" << 200 << QByteArray("\x89PNG\r\n\x1a\n damaged");
        QTest::newRow("not http") << "ftp://127.0.0.1/large.png" << 200 << QByteArray();
        QTest::newRow("no address") << "-" << 200 << QByteArray();
    }
    void largeImageFailures()
    {
        QFETCH(QString, imageBig);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        f->service->setAnswer("img/large.png", ScriptedAnswer::raw(body, "image/png", status));
        QJsonObject changes;
        if (imageBig == "-")
            changes.insert("imageBig", QJsonValue::Null);
        else if (!imageBig.isEmpty())
            changes.insert("imageBig", imageBig);
        // A QPointer becomes null if the page is deleted once popped; the earnEnabled check runs
        // only while the page still exists.
        QPointer<ImageInfoViewController> page = open(record(changes), false);
        QTRY_COMPARE(stack->depth(), 1);
        QVERIFY(hudEvents().contains("error:图片加载失败"));
        if (page)
            QVERIFY(!page->earnEnabled());
    }

    void loggedOutEarnReturnsToTheList()
    {
        ImageInfoViewController* page = open(record());
        QVERIFY(page);
        UserManger::manger()->setAutoLogin(false);
        // Turning auto-login off makes the earn action log the member out, pop to the root (which
        // appears once more) and open no share sheet.
        const int appeared = root->appeared;
        page->makeMoney();
        QVERIFY(UserManger::manger()->isExit());
        QCOMPARE(stack->depth(), 1);
        QCOMPARE(root->appeared, appeared + 1);
        QVERIFY(Overlays::shared()->popups().isEmpty());
    }

    // The panel offers QQ, 微信 and 朋友圈; a choice pre-reports with type 2, shares the poster as
    // an image and, once the platform confirms, reports to the image endpoint.
    void shareReportsAndCredits_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("appId");
        // The panel's tags 1, 3 and 4 are the platform codes that are sent; the Moments row
        // removes weixin, so the configured app id is used.
        QTest::newRow("QQ") << 1 << "img_share_qq" << QJsonObject() << "wxposter";
        QTest::newRow("WeChat") << 3 << "img_share_wechat" << QJsonObject() << "wxposter";
        QTest::newRow("Moments, config app id")
            << 4 << "img_share_moment" << QJsonObject{{"weixin", QJsonValue::Null}} << "wxconfig";
    }
    void shareReportsAndCredits()
    {
        QFETCH(int, code);
        QFETCH(QString, event);
        QFETCH(QJsonObject, changes);
        QFETCH(QString, appId);
        ImageInfoViewController* page = open(record(changes));
        QVERIFY(page);
        page->makeMoney();
        auto* sheet = topPopup<ShareSheet>();
        QVERIFY(sheet);
        QStringList titles;
        QList<int> tags;
        for (const ShareItemView& item : sheet->items()) {
            titles.append(item.title);
            tags.append(item.tag);
        }
        QCOMPARE(titles, (QStringList{"QQ", "微信", "朋友圈"}));
        QCOMPARE(tags, (QList<int>{1, 3, 4}));

        sheet->sharePlatform(code);
        QTRY_COMPARE(f->service->requestsTo("api/app/beforeAddShare").size(), 1);
        const RecordedRequest pre = f->service->requestsTo("api/app/beforeAddShare").first();
        QCOMPARE(pre.method, QByteArray("POST"));
        // The pre-report must carry exactly these own keys, with type 2 for image shares.
        QCOMPARE(ShareFixture::ownKeys(pre), (QStringList{"contentId", "appId", "platform", "type", "token"}));
        QCOMPARE(pre.parameter("contentId"), QStringLiteral("3001"));
        QCOMPARE(pre.parameter("appId"), appId);
        QCOMPARE(pre.parameter("platform"), QString::number(code));
        QCOMPARE(pre.parameter("type"), QStringLiteral("2"));
        QCOMPARE(pre.parameter("token"), QString(ShareFixture::Token));
        QVERIFY(eventIds().contains("img_earn_share_in"));
        QVERIFY(eventIds().contains(event));

        // The poster went as an image, with its QR code.
        QByteArray sent;
        if (code == 1) {
            QCOMPARE(f->sdks.qq->messages.size(), 1);
            QVERIFY(f->sdks.qq->messages.first().isImage);
            sent = f->sdks.qq->messages.first().imageData;
        } else {
            QCOMPARE(f->sdks.wechat->messages.size(), 1);
            // WeChat gets scene 1 for Moments (code 4) and 0 for a chat (code 3).
            QCOMPARE(f->sdks.wechat->messages.first().scene, code == 4 ? 1 : 0);
            QVERIFY(f->sdks.wechat->messages.first().isImage);
            sent = f->sdks.wechat->messages.first().imageData;
        }
        const QImage shared = QImage::fromData(sent, "PNG");
        // The shared PNG has the full 1080 x 1920 pixels, not the 540 x 960 points.
        QCOMPARE(shared.size(), QSize(1080, 1920));
        QCOMPARE(QrCodeDetector::shared()->detect(shared), qrUrl);

        QTRY_COMPARE(f->service->requestsTo("api/imageMoney/addShare").size(), 1);
        const RecordedRequest report = f->service->requestsTo("api/imageMoney/addShare").first();
        QCOMPARE(ShareFixture::ownKeys(report), (QStringList{"contentId", "platform", "token"}));
        QCOMPARE(report.parameter("contentId"), QStringLiteral("3001"));
        QCOMPARE(report.parameter("platform"), QString::number(code));
        // The credit request must end with the HUD inactive.
        QTRY_VERIFY(!StatusHud::shared()->isActive());
        QVERIFY(f->successReports().isEmpty());
    }

    // Where no readable code fits the poster, it is neither shared nor saved.
    void posterWithoutQrCodeIsRefused()
    {
        // A size of "0" leaves no room for a readable code: the poster still composes and earning
        // stays enabled, but posterHasQrCode is false.
        ImageInfoViewController* page = open(record({{"size", "0"}}));
        QVERIFY(page);
        QVERIFY(page->earnEnabled());
        QVERIFY(!page->posterHasQrCode());
        page->makeMoney();
        QCOMPARE(hudEvents().last(), QStringLiteral("error:海报二维码无法生成，暂不能分享"));
        QVERIFY(Overlays::shared()->popups().isEmpty());
        QCOMPARE(stack->depth(), 2);

        // Index 3 of the sheet is 保存图片, and index 1 is 识别二维码.
        page->actionSheetClicked(3);
        QCOMPARE(hudEvents().last(), QStringLiteral("error:海报二维码无法生成，暂不能保存"));
        // Letting queued work run makes sure that no late save reaches the album.
        QTest::qWait(0);
        QVERIFY(album->saved.isEmpty());

        // Nothing to identify either.
        page->actionSheetClicked(1);
        QCOMPARE(Recorded::lastToast(), QStringLiteral("未识别到二维码"));
        QCOMPARE(stack->depth(), 2);
    }

    // "保存成功" only once the album answered; the pop-up when "downImage" is configured; the
    // permission alert when the album is closed to the app.
    void saveToAlbum_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("authorization");
        QTest::addColumn<QJsonArray>("buttons");
        QTest::addColumn<QString>("hud");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QString>("alert");
        // In the permission rows the album is never reached by a success HUD; only the alert with
        // its single 知道了 button appears.
        const int ok = int(ImagePicker::Authorization::Authorized);
        QTest::newRow("saved, pop-up") << "" << ok << QJsonArray{"downImage"} << "success:保存成功" << true << "";
        QTest::newRow("saved, no pop-up") << "" << ok << QJsonArray{"save"} << "success:保存成功" << false << "";
        QTest::newRow("denied") << "denied" << int(ImagePicker::Authorization::Denied) << QJsonArray{} << ""
                                << false << "获取权限";
        QTest::newRow("restricted") << "restricted" << int(ImagePicker::Authorization::Restricted) << QJsonArray{}
                                    << "" << false << "获取权限";
        QTest::newRow("failed") << "disk full" << ok << QJsonArray{"downImage"} << "error:保存失败" << false << "";
    }
    void saveToAlbum()
    {
        QFETCH(QString, error);
        QFETCH(int, authorization);
        QFETCH(QJsonArray, buttons);
        QFETCH(QString, hud);
        QFETCH(bool, menu);
        QFETCH(QString, alert);
        configure(buttons);
        album->error = error;
        picker->libraryAuthorization = ImagePicker::Authorization(authorization);
        ImageInfoViewController* page = open(record());
        QVERIFY(page);
        // Saving is asynchronous: no HUD event may appear until the recording album has taken the
        // image.
        const int hudBefore = int(hudEvents().size());

        page->actionSheetClicked(3);
        QCOMPARE(hudEvents().size(), hudBefore); // nothing said before the album answers
        QTRY_COMPARE(album->saved.size(), 1);
        // The wait ends on either a HUD event or the alert, because the denied and restricted rows
        // produce no HUD event.
        QTRY_VERIFY(hudEvents().size() > hudBefore || Overlays::shared()->alertVisible());
        // The album receives the composed poster itself, the same image the page shows.
        QCOMPARE(album->saved.first(), page->poster());
        if (!hud.isEmpty())
            QCOMPARE(hudEvents().last(), hud);
        QCOMPARE(topPopup<PictureShareMenuView>() != nullptr, menu);
        QCOMPARE(Overlays::shared()->alertVisible(), !alert.isEmpty());
        if (!alert.isEmpty()) {
            QCOMPARE(Overlays::shared()->alertTitle(), alert);
            QCOMPARE(Overlays::shared()->alertButtons(), QStringList{"知道了"});
        }
        if (menu) {
            // The pop-up's choice 102 must open WeChat once.
            topPopup<PictureShareMenuView>()->other(102);
            QCOMPARE(f->sdks.wechat->openCount, 1);
        }
    }

    void actionSheetChoices()
    {
        ImageInfoViewController* page = open(record());
        QVERIFY(page);
        // A long press opens a five-choice action sheet whose cancel button sits at index 4.
        page->longPressCodeView();
        QVERIFY(Overlays::shared()->alertIsActionSheet());
        QCOMPARE(Overlays::shared()->alertTitle(), QString());
        QCOMPARE(Overlays::shared()->alertButtons(),
                 (QStringList{"点击预览", "识别二维码", "发送朋友", "保存图片", "取消"}));
        QCOMPARE(Overlays::shared()->alertCancelButton(), 4); // 取消, drawn apart

        // Preview: the link itself.
        Overlays::shared()->tapButton(0);
        auto* web = qobject_cast<BaseWebController*>(stack->topViewController());
        QVERIFY(web);
        QCOMPARE(web->url(), qrUrl);
        stack->popViewControllerAnimated(false);

        // Identify: the link read from the poster.
        page->tapPressCodeView();
        Overlays::shared()->tapButton(1);
        web = qobject_cast<BaseWebController*>(stack->topViewController());
        QVERIFY(web);
        QCOMPARE(web->url(), qrUrl);
        stack->popViewControllerAnimated(false);

        // Send: the share panel once the sheet has gone.
        page->tapPressCodeView();
        Overlays::shared()->tapButton(2);
        QVERIFY(!Overlays::shared()->alertVisible());
        // The share panel appears only after the sheet has gone, so the test waits for it.
        QTRY_VERIFY(topPopup<ShareSheet>());

        // Cancel does nothing.
        topPopup<ShareSheet>()->dismiss();
        page->tapPressCodeView();
        Overlays::shared()->tapButton(4);
        QTest::qWait(0);
        QCOMPARE(stack->depth(), 2);
        QVERIFY(album->saved.isEmpty());
    }

    // A page opened with an id asks for the record first.
    void openedByIdAsksForTheRecord()
    {
        f->service->setAnswer("api/imageMoney/getImageMoneyDetail",
                              ScriptedAnswer::envelope(0, "", record()));
        // A page built from an id has no record yet; it sends a GET with imageMoneyId and token,
        // then composes the poster from the answer.
        auto* page = new ImageInfoViewController(QStringLiteral("3001"));
        stack->pushViewController(page, true);
        QTRY_VERIFY(!page->poster().isNull());
        const RecordedRequest detail = f->service->requestsTo("api/imageMoney/getImageMoneyDetail").first();
        QCOMPARE(detail.method, QByteArray("GET"));
        QCOMPARE(ShareFixture::ownKeys(detail), (QStringList{"imageMoneyId", "token"}));
        QCOMPARE(detail.parameter("imageMoneyId"), QStringLiteral("3001"));
        QCOMPARE(detail.parameter("token"), QString(ShareFixture::Token));
        QCOMPARE(page->image()->tz_qr_url, qrUrl);
    }

    void openedByIdFailures_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("hud");
        QTest::newRow("refused") << ScriptedAnswer::envelope(1, "图片不存在") << "error:图片不存在";
        // A refusal shows the service's own message, while an HTTP 500 shows the generic network
        // message.
        QTest::newRow("no answer") << ScriptedAnswer::httpError(500) << "error:当前网络不稳定，请稍后重试！";
        // The road logs the member out and calls no handler: the spinner still ends.
        QTest::newRow("login expired") << ScriptedAnswer::envelope(-126, "登录过期") << "dismiss";
    }
    void openedByIdFailures()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, hud);
        f->service->setAnswer("api/imageMoney/getImageMoneyDetail", answer);
        stack->pushViewController(new ImageInfoViewController(QStringLiteral("3001")), true);
        // Every failure pops the page back to the root without leaving a spinner running.
        QTRY_COMPARE(stack->depth(), 1);
        QVERIFY(hudEvents().contains(hud));
        QVERIFY(!StatusHud::shared()->isActive() || StatusHud::shared()->kind() != StatusHud::Spinner);
    }
};


QTEST_MAIN(TestImageInfo)
#include "tst_imageinfo.moc"
