// Fault drill of the image screens under every fault of FaultDrill: refreshing the poster grid,
// a poster page opened by its id (the detail, then the large image), a poster page's large
// image, and sharing a poster (the pre-report and the share report).
#include "ShareFixture.h"
#include "FaultDrill.h"

#include "share/ShareSheet.h"
#include "image/ImageInfoViewController.h"
#include "image/ImageListViewController.h"
#include "ui/BaseNavigationController.h"

#include <QBuffer>
#include <QPainter>

namespace {
const QString kList = QStringLiteral("api/imageMoney/getImageMoneyList");
const QString kDetail = QStringLiteral("api/imageMoney/getImageMoneyDetail");
const QString kLarge = QStringLiteral("img/large.png");

class RootScreen : public BaseViewController
{
public:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/none.qml")); }
};

// A poster with the white square its QR code is drawn on.
ScriptedAnswer largePoster()
{
    QImage image(1080, 1920, QImage::Format_RGB32);
    image.fill(QColor(180, 70, 90));
    QPainter painter(&image);
    painter.fillRect(QRect(90, 1490, 320, 320), Qt::white);
    painter.end();
    return ScriptedAnswer::raw(pngOf(image), "image/png");
}

ScriptedAnswer gridPage(const QStringList& ids)
{
    QJsonArray rows;
    for (const QString& id : ids)
        rows.append(QJsonObject{{"id", id}, {"image", ""}});
    return ScriptedAnswer::envelope(0, QString(), QJsonObject{{"page", 1}, {"list", rows}});
}

QStringList gridIds(const ImageListViewController* grid)
{
    QStringList ids;
    for (const TZImage& image : grid->images()->rows())
        ids.append(image.tz_id);
    return ids;
}

} // namespace

class DrillImage : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;
    BaseNavigationController* stack = nullptr;

    QJsonObject record() const
    {
        return QJsonObject{{"id", "3001"},
                           {"imageBig", f->service->url().resolved(QUrl(kLarge)).toString()},
                           {"income", "0.30"},
                           {"startX", "100"},
                           {"startY", "1500"},
                           {"size", "300"},
                           {"codeUrl", "http://127.0.0.1/h5/poster.html?id=3001"}};
    }

private slots:
    void init()
    {
        f = std::make_unique<ShareFixture>();
        QVERIFY(f->start());
        UserManger::manger()->setAutoLogin(true);
        stack = new BaseNavigationController(new RootScreen);
        stack->stackWillAppear(false);
        stack->stackDidAppear(false);
    }
    void cleanup()
    {
        delete stack;
        stack = nullptr;
        f.reset();
    }

    // Refreshing the grid after a good first page: the posters stay, the refresh ends, the HUD
    // says what went wrong.
    void posterGrid_data() { FaultDrill::addRows(); }
    void posterGrid()
    {
        QFETCH(Fault, fault);
        f->service->setAnswer(kList, gridPage({"1", "2"}));
        auto* grid = new ImageListViewController;
        BaseNavigationController gridStack(grid);
        gridStack.stackWillAppear(false);
        gridStack.stackDidAppear(false);
        QTRY_COMPARE(grid->list()->count(), 2);
        QTRY_VERIFY(!grid->list()->loading());
        Recorded::resetHud();
        {
            FaultDrill::Arm arm(*f->service, fault, {kList}, gridPage({"3"}));
            grid->reload();
            QVERIFY(grid->list()->refreshing());
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, kList, 2));
            QTRY_VERIFY(!grid->list()->loading());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!grid->list()->refreshing());
        QVERIFY(!FaultDrill::spinnerLeft());
        if (fault == Fault::DocumentWriteFails) {
            QCOMPARE(gridIds(grid), QStringList{"3"});
            return;
        }
        QCOMPARE(gridIds(grid), (QStringList{"1", "2"}));
        FaultDrill::checkSaid(fault);
    }

    // A poster page opened by its id (a push card, a page command): the detail under the fault,
    // then the large image; the spinner ends and a page without its poster goes.
    void posterById_data() { FaultDrill::addRows(); }
    void posterById()
    {
        QFETCH(Fault, fault);
        f->service->setAnswer(kLarge, largePoster());
        auto* page = new ImageInfoViewController(QStringLiteral("3001"));
        {
            FaultDrill::Arm arm(*f->service, fault, {kDetail}, ScriptedAnswer::envelope(0, "", record()));
            stack->pushViewController(page, false);
            page->loadViewIfNeeded();
            QVERIFY(FaultDrill::spinnerLeft());
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, kDetail));
            QTRY_VERIFY(!FaultDrill::spinnerLeft());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        if (fault == Fault::DocumentWriteFails) {
            QTRY_VERIFY(!page->poster().isNull());
            QVERIFY(page->earnEnabled());
            QCOMPARE(stack->depth(), 2);
            return;
        }
        QCOMPARE(stack->depth(), 1);
        FaultDrill::checkSaid(fault);
    }

    // A poster page's large image: no poster means a message and the page goes; the earn button
    // stays off.
    void largeImage_data() { FaultDrill::addRows(); }
    void largeImage()
    {
        QFETCH(Fault, fault);
        auto* page = new ImageInfoViewController(makeRecord<TZImage>(record()));
        {
            FaultDrill::Arm arm(*f->service, fault, {kLarge}, largePoster());
            stack->pushViewController(page, false);
            page->loadViewIfNeeded();
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, kLarge));
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        if (fault == Fault::DocumentWriteFails) {
            QTRY_VERIFY(!page->poster().isNull());
            QVERIFY(page->earnEnabled());
            return;
        }
        QCOMPARE(stack->depth(), 1);
        QVERIFY(Recorded::hud().contains(QStringLiteral("error:图片加载失败")));
    }

    // Sharing a poster to Moments: the pre-report is sent and forgotten, the share report's
    // spinner ends with a message, and the page stays with its poster.
    void shareReport_data() { FaultDrill::addRows(); }
    void shareReport()
    {
        QFETCH(Fault, fault);
        f->service->setAnswer(kLarge, largePoster());
        auto* page = new ImageInfoViewController(makeRecord<TZImage>(record()));
        stack->pushViewController(page, false);
        page->loadViewIfNeeded();
        QTRY_VERIFY(!page->poster().isNull());
        QVERIFY(FaultDrill::waitForNetworkIdle());
        Recorded::resetHud();
        const ScriptedAnswer credited = ScriptedAnswer::envelope(0, "ok", QJsonObject{{"income", "0.3"}});
        {
            FaultDrill::Arm arm(*f->service, fault,
                                {{"api/app/beforeAddShare", ScriptedAnswer::envelope(0, "ok")},
                                 {"api/imageMoney/addShare", credited}});
            page->makeMoney();
            auto* sheet = qobject_cast<ShareSheet*>(Overlays::shared()->popups().value(0));
            QVERIFY(sheet);
            sheet->sharePlatform(4);
            // A dropped connection is sent once more by the network stack itself.
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/imageMoney/addShare"));
            // With the shortened deadline a slow build can give up on the pre-report before the
            // service has read it; the share goes on either way.
            if (fault != Fault::TimeOut)
                QVERIFY(!f->service->requestsTo("api/app/beforeAddShare").isEmpty());
            QTRY_VERIFY(!FaultDrill::spinnerLeft());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        QCOMPARE(stack->topViewController(), page);
        QVERIFY(!page->poster().isNull());
        if (fault != Fault::DocumentWriteFails)
            FaultDrill::checkSaid(fault);
    }
};

QTEST_MAIN(DrillImage)
#include "tst_drill_image.moc"
