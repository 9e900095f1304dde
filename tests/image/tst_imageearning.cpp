// Image earning against the sandbox service, over loopback HTTP: the grid pages through every
// poster, a poster page composes its QR code into the large image, the poster is shared to
// Moments and credited, and saved to the (desktop) album.

#include "SandboxImages.h"
#include "SandboxServer.h"
#include "SandboxShares.h"
#include "ShareSdkFake.h"
#include "TestSupport.h"

#include "share/ShareManger.h"
#include "share/ShareSheet.h"
#include "core/ApiSessionClient.h"
#include "core/UserManger.h"
#include "image/ImageInfoViewController.h"
#include "image/ImageListViewController.h"
#include "platform/PhotoAlbum.h"
#include "platform/QrCodeDetector.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"

#include <QDir>
#include <QTest>

#include <memory>

class ImageEarningTest : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<SandboxServer> sandbox;

private slots:
    void init()
    {
        AppStateTest::init();
        // The desktop album writes under the app's home.
        qputenv("YARROWLET_HOME", env->root().toUtf8());
        sandbox = startSandboxForApp();
        QVERIFY(sandbox);
        ShareManger::resetForTests();
    }

    void cleanup()
    {
        ShareManger::resetForTests();
        sandbox.reset();
        qunsetenv("YARROWLET_HOME");
        AppStateTest::cleanup();
    }

    void pageShareAndSave()
    {
        QVERIFY(signInDemoMember());
        FakeShareSdks sdks = FakeShareSdks::install();
        ShareManger::manger()->registerShareManger();

        // The grid pages through all posters until an empty page ends it.
        auto* list = new ImageListViewController;
        auto* stack = new BaseNavigationController(list, this);
        stack->stackWillAppear(false);
        stack->stackDidAppear(false);
        QTRY_COMPARE(list->list()->count(), SandboxImages::pageSize);
        while (!list->list()->atEnd()) {
            QTRY_VERIFY(!list->list()->loading());
            list->loadMore();
            QTRY_VERIFY(!list->list()->loading());
        }
        QCOMPARE(list->list()->count(), int(sandbox->images()->posters().size()));

        // The first poster: the code read back from the composed poster is its link.
        list->openImage(0);
        auto* page = qobject_cast<ImageInfoViewController*>(stack->topViewController());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->poster().isNull(), 15000);
        QVERIFY(page->posterHasQrCode());
        QCOMPARE(page->poster().deviceIndependentSize(), QSizeF(540, 960));
        const SandboxPoster first = sandbox->images()->posters().first();
        const QString link = sandbox->images()->posterJson(first).value("codeUrl").toString();
        QCOMPARE(QrCodeDetector::shared()->detect(page->poster()), link);

        // Shared to Moments, confirmed by WeChat: the sandbox credits the image share.
        page->makeMoney();
        auto* sheet = qobject_cast<ShareSheet*>(Overlays::shared()->popups().value(0));
        QVERIFY(sheet);
        sheet->sharePlatform(4);
        QTRY_COMPARE(sandbox->shares()->shares().size(), 1);
        const SandboxShare share = sandbox->shares()->shares().first();
        QCOMPARE(share.path, QStringLiteral("api/imageMoney/addShare"));
        QCOMPARE(share.itemId, first.id);
        QCOMPARE(share.platform, 4);
        QCOMPARE(share.incomeCents, sandbox->shares()->reward(QStringLiteral("imageMoney")));
        QCOMPARE(sandbox->shares()->preReports().size(), 1);
        QCOMPARE(sandbox->shares()->preReports().first().type, QStringLiteral("2"));
        QCOMPARE(sandbox->shares()->preReports().first().appId, first.wxAppId);

        // Saved: one PNG in the album, carrying the code.
        page->actionSheetClicked(3);
        const QDir album(PhotoAlbum::folder());
        QTRY_COMPARE(album.entryList(QDir::Files).size(), 1);
        const QImage saved(album.filePath(album.entryList(QDir::Files).first()));
        QCOMPARE(saved.size(), QSize(1080, 1920));
        QCOMPARE(QrCodeDetector::shared()->detect(saved), link);
    }
};

QTEST_MAIN(ImageEarningTest)
#include "tst_imageearning.moc"
