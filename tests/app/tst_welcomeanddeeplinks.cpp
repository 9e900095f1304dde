/*
 * Checks the launch guide and the link channel from the app's side: which boot image each screen
 * size gets, how the guide leaves (a drag past its last page or a skip) and stores its seen mark,
 * when it shows at all, which links pass the scheme check, and how a second launch hands its link
 * to a running instance through the channel's socket path. init gives each test a fresh
 * AppShellEnvironment, so stored marks and config never carry over between tests.
 */
#include "AppTestSupport.h"

#include "ui/AppScreen.h"
#include "app/AppWelcomeView.h"
#include "app/DeepLinkChannel.h"
#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"

#include <QSignalSpy>
#include <QtTest>

class TestWelcomeAndDeepLinks : public QObject
{
    Q_OBJECT
    std::unique_ptr<AppShellEnvironment> m_env;

    // True once the guide has stored its seen mark; the key and value are read exactly as the
    // guide writes them.
    static bool markStored() { return UserDefaults::standard().stringForKey("20103") == QLatin1String("new_version_have_show"); }

private slots:
    void init() { m_env = std::make_unique<AppShellEnvironment>(); }
    void cleanup()
    {
        // guideRules shrinks the screen to 320x480, and the drag offsets here assume a 375-pt
        // page, so the default size is restored after every test.
        AppScreen::setSize(QSizeF(375, 667));
        m_env.reset();
    }

    void bootImageBySize_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("image");
        // Each phone size has its own image; 768x1024 takes the largest one, while 300x500 gets a
        // null name.
        QTest::newRow("320x480") << QSizeF(320, 480) << "boot_640x960";
        QTest::newRow("320x568") << QSizeF(320, 568) << "boot_640x1136";
        QTest::newRow("375x667") << QSizeF(375, 667) << "boot_750x1334";
        QTest::newRow("414x736") << QSizeF(414, 736) << "boot_1242x2208";
        QTest::newRow("768x1024") << QSizeF(768, 1024) << "boot_1242x2208";
        QTest::newRow("300x500") << QSizeF(300, 500) << QString();
    }
    void bootImageBySize()
    {
        QFETCH(QSizeF, size);
        QFETCH(QString, image);
        QCOMPARE(AppScreen::bootImageName(size), image);
        // A null and an empty string compare equal, so this check tells a missing image from an
        // empty name.
        QCOMPARE(AppScreen::bootImageName(size).isNull(), image.isNull());
    }

    void guideLeavesByDragPastTheEnd_data()
    {
        QTest::addColumn<double>("pastLastPage");
        QTest::addColumn<bool>("leaves");
        // The last of four 375-pt pages starts at 375 × 3 = 1125, so these offsets overshoot it by
        // 40, 50 and 60: the cut-off lies between 50 and 60.
        QTest::newRow("40 pt") << 40.0 << false;
        QTest::newRow("50 pt") << 50.0 << false;
        QTest::newRow("60 pt") << 60.0 << true;
    }
    void guideLeavesByDragPastTheEnd()
    {
        QFETCH(double, pastLastPage);
        QFETCH(bool, leaves);
        AppWelcomeView* guide = AppWelcomeView::showOverWindow(4);
        QSignalSpy finished(guide, &AppWelcomeView::finished);
        guide->scrollViewDidEndDragging(375 * 3 + pastLastPage);
        QCOMPARE(markStored(), leaves);
        QCOMPARE(guide->leaving(), leaves ? AppWelcomeView::SlidingLeft : AppWelcomeView::Staying);
        if (leaves) {
            // finished is not emitted at once, so QTRY spins the event loop until it arrives; only
            // then has the guide left the overlays.
            QTRY_COMPARE(finished.size(), 1);
            QVERIFY(!Overlays::shared()->hasPopup(guide));
            QVERIFY(AppWelcomeView::seen());
        } else {
            QVERIFY(Overlays::shared()->hasPopup(guide));
        }
    }

    void skipFadesOutAndStoresTheMark()
    {
        QVERIFY(AppWelcomeView::shouldShow());
        AppWelcomeView* guide = AppWelcomeView::showOverWindow(4);
        // At 375x667 the pages use the 5_ prefix, while guideRules gets the 4_ prefix at 320x480.
        QCOMPARE(guide->pageImages(), (QStringList{"5_index_1.jpg", "5_index_2.jpg", "5_index_3.jpg", "5_index_4.jpg"}));
        guide->dismiss();
        QVERIFY(markStored());
        QCOMPARE(guide->leaving(), AppWelcomeView::FadingOut);
        guide->dismiss(); // a second tap during the fade changes nothing
        QTRY_VERIFY(!Overlays::shared()->hasPopup(guide));
        QVERIFY(!AppWelcomeView::shouldShow());
        // A new version shows the guide again.
        BundleInfo info = BundleInfo::builtIn();
        // Only the bundle's short version changes here, and that alone makes the guide due again.
        info.shortVersion = QStringLiteral("2.1.4");
        BundleInfo::setCurrent(info);
        QVERIFY(AppWelcomeView::shouldShow());
    }

    void guideRules()
    {
        AppScreen::setSize(QSizeF(320, 480));
        AppWelcomeView small(2);
        QCOMPARE(small.pageImages(), (QStringList{"4_index_1.jpg", "4_index_2.jpg"}));
        QVERIFY(AppWelcomeView(0).pageImages().isEmpty());
        // With this apiUrl configured the guide stays hidden, although no mark has been stored in
        // this fresh environment.
        installConfig({{"apiUrl", "http://app-store.example.com/"}});
        QVERIFY(!AppWelcomeView::shouldShow());
    }

    void linksOfOurSchemeOnly_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ours") << "sparrowly://home" << true;
        // The scheme matches in any case; other schemes, a share callback among them, are refused,
        // and so is a 3012-character link of the app's own scheme.
        QTest::newRow("ours, upper case") << "SPARROWLY://invite" << true;
        QTest::newRow("share callback") << "wx123://platformId=wechat" << false;
        QTest::newRow("web") << "https://example.com" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("too long") << QStringLiteral("sparrowly://") + QString(3000, u'a') << false;
    }
    void linksOfOurSchemeOnly()
    {
        QFETCH(QString, link);
        QFETCH(bool, accepted);
        QCOMPARE(DeepLinkChannel::isAcceptedLink(link), accepted);
    }

    void secondLaunchHandsItsLinkOver()
    {
        // With no channel listening, the send fails.
        QVERIFY(!DeepLinkChannel::sendToRunningApp(QStringLiteral("sparrowly://home"), 200));
        DeepLinkChannel channel;
        QVERIFY(channel.listen());
        QVERIFY(QFileInfo(DeepLinkChannel::socketPath()).exists());
        QSignalSpy received(&channel, &DeepLinkChannel::linkReceived);
        QVERIFY(DeepLinkChannel::sendToRunningApp(QStringLiteral("https://evil.example.com")));
        QVERIFY(DeepLinkChannel::sendToRunningApp(QStringLiteral("sparrowly://guide")));
        // Three sends but two signals: the listener drops the https link, and the upper-case one
        // passes with its case kept.
        QVERIFY(DeepLinkChannel::sendToRunningApp(QStringLiteral("SPARROWLY://Home")));
        QTRY_COMPARE(received.size(), 2);
        // The text as it was sent: whether it begins with "sparrowly" is the app's to test.
        QCOMPARE(received.at(0).first().toString(), QStringLiteral("sparrowly://guide"));
        QCOMPARE(received.at(1).first().toString(), QStringLiteral("SPARROWLY://Home"));
    }
};

QTEST_MAIN(TestWelcomeAndDeepLinks)
#include "tst_welcomeanddeeplinks.moc"
