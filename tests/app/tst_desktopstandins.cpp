// The desktop's stand-ins of the ad network and of remote notifications, against the sandbox in
// the app's own window: the splash ad with its count-down, the banners of the member header and
// the income details, and the "通知" alert of a remote notification. Also what the ad stand-in
// refuses to take from a local service.
#include "AppTestSupport.h"
#include "QmlWindowFixture.h"
#include "ServiceDouble.h"

#include "SandboxPush.h"
#include "SandboxServer.h"
#include "app/AppWelcomeView.h"
#include "core/ApiSessionClient.h"
#include "member/CashDetailViewController.h"
#include "member/ProfileViewController.h"
#include "member/ReusableProfileHeaderView.h"
#include "platform/AdsDesktop.h"
#include "platform/UserDefaults.h"
#include "ui/BaseNavigationController.h"
#include "ui/OverlayPopup.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
// The app's state and the sandbox it talks to, for one window; the sandbox goes first.
struct SandboxedApp
{
    TestEnvironment env;
    SandboxServer sandbox;
};

} // namespace

class TestDesktopStandIns : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;
    SandboxServer* sandbox = nullptr;
    std::shared_ptr<RecordingUrlOpener> opener;

    QQuickWindow* window() const { return qml.window(); }
    QStringList texts() const { return QmlWindowFixture::visibleTexts(window()->contentItem()); }
    QQuickItem* visibleItem(const QString& name) const
    {
        return QmlWindowFixture::visibleItem(window()->contentItem(), name);
    }
    // Whether the named item shows the picture: the rendered colour near the middle of its left
    // edge is the picture's own there (not the white page or overlay under it).
    bool drawnAs(const QString& name, const QImage& picture) const
    {
        QQuickItem* item = visibleItem(name);
        if (!item || picture.isNull())
            return false;
        const QPointF inItem(6, item->height() / 2);
        const QColor rendered = window()->grabWindow().pixelColor(item->mapToScene(inItem).toPoint());
        const QColor expected = picture.pixelColor(int(inItem.x() * picture.width() / item->width()),
                                                   int(inItem.y() * picture.height() / item->height()));
        const bool close = qAbs(rendered.red() - expected.red()) < 16 && qAbs(rendered.green() - expected.green()) < 16
                           && qAbs(rendered.blue() - expected.blue()) < 16;
        if (!close)
            qWarning() << name << "rendered" << rendered.name() << "expected" << expected.name();
        return close;
    }
    QUrl sandboxUrl(const QString& path) const { return QUrl(sandbox->baseText() + u'/' + path); }
    // Launches the app against the sandbox with the welcome guide of this version seen.
    MainViewController* launch()
    {
        UserDefaults::standard().setObject(QString::fromLatin1(AppWelcomeView::seenValue), ConfigManger::manger()->AKU());
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        if (!QTest::qWaitFor([] { return AppDelegate::shared()->rootViewController() != nullptr; }, 10000))
            return nullptr;
        return AppDelegate::shared()->rootViewController();
    }

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void init()
    {
        auto app = std::make_shared<SandboxedApp>();
        QVERIFY(app->sandbox.listen(0));
        sandbox = &app->sandbox;
        QVERIFY(ApiSessionClient::sharedClient()->setBaseUrl(sandbox->baseUrl()));
        opener = std::make_shared<RecordingUrlOpener>();
        UrlOpener::setShared(opener);
        DesktopAds::setTicksByHand(true);
        QVERIFY(DesktopAds::setSource(sandboxUrl("sandbox/ads")));
        MainViewController::setRootFactory(MainViewController::ProfileEntry, [] { return new ProfileViewController(375); });
        PlaceholderViewController::fillEmptyTabs();
        qml.open(app, QUrl(QStringLiteral("qrc:/Yarrowlet/app/Main.qml")));
        QVERIFY(window());
    }
    void cleanup()
    {
        qml.close();
        sandbox = nullptr;
        AppDelegate::resetForTests();
        MainViewController::resetForTests();
        DesktopAds::setSource(QUrl());
        DesktopAds::setTicksByHand(false);
        QVERIFY_NO_QML_PROBLEMS();
    }

    // The splash ad of the configuration's slot: its picture and count-down over the boot image, a
    // tap opens its landing page, and it leaves when the count-down is over or the member skips it.
    void splashAd_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::newRow("count-down over") << false;
        QTest::newRow("skipped") << true;
    }
    void splashAd()
    {
        QFETCH(bool, skip);
        MainViewController* main = launch();
        QVERIFY(main);
        QVERIFY(main->splashVisible());
        QTRY_VERIFY(main->splashAdShown());
        QStringList asked;
        for (const SandboxRequest& request : sandbox->requests("sandbox/ads"))
            asked << request.value("slot");
        QVERIFY2(asked.contains("sandbox_splash"), qPrintable(asked.join(',')));
        QCOMPARE(main->splashSecondsLeft(), 5);
        QmlWindowFixture::settle();
        QVERIFY(drawnAs(QStringLiteral("splashCreative"), main->splashCreative().value<QImage>()));
        QVERIFY(texts().contains(QStringLiteral("跳过 5")));

        main->splashAdTapped();
        QCOMPARE(opener->opened, QList<QUrl>{sandboxUrl("h5/ad.html")});

        auto* ad = qobject_cast<DesktopSplashAd*>(main->splashAd());
        QVERIFY(ad);
        for (int i = 0; i < 4; ++i)
            ad->tick();
        QmlWindowFixture::settle();
        QVERIFY(texts().contains(QStringLiteral("跳过 1")));
        QVERIFY(!main->splashFading());
        if (skip)
            main->splashSkipTapped();
        else
            ad->tick();
        QVERIFY(main->splashFading());
        // The shell keeps a skipped ad; one whose count-down ran out is let go.
        QCOMPARE(main->splashAd() != nullptr, skip);
        QTRY_VERIFY(!main->splashVisible());
        QmlWindowFixture::settle();
        QVERIFY(!visibleItem(QStringLiteral("splash")));
    }

    // Without an address every ad fails as it always did: the overlay fades, nothing is asked.
    void noAddressNoAds()
    {
        DesktopAds::setSource(QUrl());
        MainViewController* main = launch();
        QVERIFY(main);
        QTRY_VERIFY(main->splashFading());
        QTRY_VERIFY(!main->splashVisible());
        ReusableProfileHeaderView header(375);
        QVERIFY(header.hasBanner());
        QSignalSpy failed(header.banner(), &BannerAd::failed);
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!header.bannerShown());
        QVERIFY(sandbox->requests("sandbox/ads").isEmpty());
    }

    // The banners of the member header and the income details show the slot's picture.
    void banners()
    {
        MainViewController* main = launch();
        QVERIFY(main);
        QTRY_VERIFY(main->splashAdShown());
        main->splashSkipTapped();
        QTRY_VERIFY(!main->splashVisible());
        QVERIFY(signInDemoMember());

        auto* profile = qobject_cast<ProfileViewController*>(main->profile());
        QVERIFY(profile);
        QTRY_VERIFY(profile->header()->bannerShown());
        QVERIFY(profile->loadAdSucess());
        QCOMPARE(profile->headerHeight(),
                 ReusableProfileHeaderView::blockHeight + ReusableProfileHeaderView::bannerHeight);
        main->setSelectedIndex(main->tabCount() - 1);
        // The demo member's tab offers the sandbox's red packet over the window: put it away.
        QTRY_VERIFY(!Overlays::shared()->popups().isEmpty());
        for (QObject* popup : Overlays::shared()->popups()) {
            if (auto* shown = qobject_cast<OverlayPopup*>(popup))
                shown->dismiss();
        }
        QTRY_VERIFY(Overlays::shared()->popups().isEmpty());
        QmlWindowFixture::settle();
        QVERIFY(drawnAs(QStringLiteral("banner"), profile->header()->banner()->creative()));

        auto* income = new CashDetailViewController;
        main->tabNavigations().last()->pushViewController(income, false);
        QTRY_VERIFY(!income->bannerImage().value<QImage>().isNull());
        QmlWindowFixture::settle();
        QStringList asked;
        for (const SandboxRequest& request : sandbox->requests("sandbox/ads"))
            asked << request.value("slot");
        // The member tab's header is made with the tab shell, before the splash ad starts.
        QCOMPARE(asked, (QStringList{"sandbox_member", "sandbox_splash", "sandbox_income"}));
        // The pushed page's banner, once the push has slid it in.
        QTRY_VERIFY(visibleItem(QStringLiteral("banner"))
                    && visibleItem(QStringLiteral("banner"))->mapToScene({0, 0}).x() == 0);
        QmlWindowFixture::settle();
        QVERIFY(drawnAs(QStringLiteral("banner"), income->bannerImage().value<QImage>()));

        income->bannerTapped();
        QCOMPARE(opener->opened, QList<QUrl>{sandboxUrl("h5/ad.html")});
    }

    // A remote notification queued at the sandbox reaches the app through the push stand-in.
    void remoteNotificationAlert()
    {
        auto push = std::make_shared<DesktopPushService>();
        PushService::setShared(push);
        DesktopAds::setSource(QUrl());
        MainViewController* main = launch();
        QVERIFY(main);
        QVERIFY(push->pollFrom(sandboxUrl("sandbox/push/poll"), 200));
        SandboxRequest queue;
        queue.method = "POST";
        queue.path = QStringLiteral("sandbox/push");
        queue.params = {{"kind", "remote"}, {"alert", "今日任务已更新"}};
        QCOMPARE(QJsonDocument::fromJson(sandbox->handle(queue).body)["code"].toInt(-1), 0);
        QTRY_COMPARE(Recorded::handedNotifications().size(), 1);
        QCOMPARE(Recorded::alerts(), QStringList{"通知|今日任务已更新|知道了"});
        QmlWindowFixture::settle();
        const QStringList shown = texts();
        QVERIFY2(shown.contains("通知") && shown.contains("今日任务已更新") && shown.contains("知道了"),
                 qPrintable(shown.join(',')));
        PushService::setShared(nullptr);
    }

    // What the ad stand-in refuses from the local service: each of these is a failed ad.
    void refusedCreatives_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("link");
        // An empty answer here stands for a good envelope naming the row's picture and link.
        const ScriptedAnswer good;
        QTest::newRow("redirect") << ScriptedAnswer::redirect(302, "/ads2") << "img/a.png" << "https://example.com/";
        QTest::newRow("not a success") << ScriptedAnswer::envelope(1, "没有") << "img/a.png" << "https://example.com/";
        QTest::newRow("not JSON") << ScriptedAnswer::raw("<html>", "text/html") << "" << "";
        QTest::newRow("too long") << ScriptedAnswer::raw(QByteArray(DesktopAds::maxAnswerBytes + 1, ' '), "application/json")
                                  << "" << "";
        QTest::newRow("picture elsewhere") << good << "https://img.example.com/a.png" << "https://example.com/";
        QTest::newRow("picture a local file") << good << "file:///etc/passwd" << "https://example.com/";
        QTest::newRow("link not on the web") << good << "img/a.png" << "javascript:alert(1)";
        QTest::newRow("picture no image") << good << "img/none.png" << "https://example.com/";
        QTest::newRow("picture too big") << good << "img/big.png" << "https://example.com/";
    }
    void refusedCreatives()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, image);
        QFETCH(QString, link);
        ServiceDouble service;
        QVERIFY(service.start());
        const QString imageUrl = image.startsWith("img/") ? service.url().resolved(QUrl(image)).toString() : image;
        if (answer.body == ScriptedAnswer().body && answer.status == 200)
            answer = ScriptedAnswer::envelope(0, {}, QJsonObject{{"image", imageUrl}, {"link", link}});
        service.setAnswer("ads", answer);
        service.setAnswer("ads2", ScriptedAnswer::envelope(0, {}, QJsonObject{{"image", service.url().resolved(QUrl("img/a.png")).toString()}, {"link", "https://example.com/"}}));
        service.setAnswer("img/a.png", ScriptedAnswer::raw(pngData(20, 20), "image/png"));
        service.setAnswer("img/none.png", ScriptedAnswer::raw("not a picture", "image/png"));
        service.setAnswer("img/big.png", ScriptedAnswer::raw(QByteArray(DesktopAds::maxImageBytes + 1, 'x'), "image/png"));
        QVERIFY(DesktopAds::setSource(service.url().resolved(QUrl("ads"))));

        DesktopSplashAd ad;
        QSignalSpy failed(&ad, &SplashAd::failed);
        QSignalSpy shown(&ad, &SplashAd::shown);
        ad.loadAndShow(QStringLiteral("slot-1"), 5);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(shown.size(), 0);
        QVERIFY(ad.creative().isNull());
        QCOMPARE(service.requestsTo("ads").value(0).parameter("slot"), QStringLiteral("slot-1"));
        QVERIFY(service.requestsTo("ads2").isEmpty());
    }

    void onlyThisMachineIsAsked()
    {
        QVERIFY(!DesktopAds::setSource(QUrl("https://ads.example.com/creative")));
        QVERIFY(!DesktopAds::setSource(QUrl("file:///tmp/ads")));
        QCOMPARE(DesktopAds::source(), sandboxUrl("sandbox/ads"));
    }
};

QML_WINDOW_TEST_MAIN(TestDesktopStandIns)
#include "tst_desktopstandins.moc"
