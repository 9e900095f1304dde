// Images of lists: fetched through the engine's network factory with one disk cache, only from
// allowed addresses, with a size cap; and a ListView over the paged list model, as a list screen
// builds it.
#include "HostileServer.h"
#include "QmlWindowFixture.h"
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "core/ConfigManger.h"
#include "model/TZImage.h"
#include "ui/ImageNetwork.h"
#include "ui/PagedListModel.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QAbstractNetworkCache>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Registers the statically linked QML plugin, so the ListView component's import of the app's
// module resolves.
Q_IMPORT_QML_PLUGIN(YarrowletPlugin)


namespace {
// A picture of noise, so that its size grows with its side.
QByteArray pngBytes(int side = 8)
{
    QImage image(side, side, QImage::Format_RGB32);
    // The fixed seed gives the same noise on every call, so pngBytes() with the same side always
    // yields identical bytes. The cache test compares a reply against a fresh call and relies on
    // this.
    QRandomGenerator noise(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, noise.generate());
    return pngOf(image);
}

ScriptedAnswer png(int side = 8)
{
    return ScriptedAnswer::raw(pngBytes(side), "image/png");
}

// An Image of the address in a fresh engine with the factory installed; its final status.
int loadImage(const QUrl& source)
{
    // The Image is declared after the engine, so it is destroyed first. Each call builds a new
    // engine with its own memory cache, so only the disk cache carries over between calls.
    QQmlEngine engine;
    ImageNetwork::install(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true; sourceSize.width: 100 }", QUrl());
    std::unique_ptr<QObject> image(component.createWithInitialProperties({{"source", source}}));
    // -1 marks a component that could not be created; no Image status has that value.
    if (!image)
        return -1;
    (void)QTest::qWaitFor([&] {
        const int status = image->property("status").toInt();
        return status == 1 || status == 3; // Ready or Error
    });
    return image->property("status").toInt();
}

// An item of the visual tree by its object name (delegates are not QObject children of a view).
QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    return QmlWindowFixture::findItem(root, [&name](QQuickItem* item) { return item->objectName() == name; });
}

// The folders and files under `root` (itself included) that others than the owner may reach.
QStringList openToOthers(const QString& root)
{
    // All group and other bits: an entry with any of them set is listed.
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QStringList open;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    // Checks root itself first, then every entry below it, hidden ones included. The empty QString
    // given once the iterator is exhausted ends the loop.
    for (QString path = root; !path.isEmpty(); path = it.hasNext() ? it.next() : QString()) {
        if (QFile::permissions(path) & others)
            open.append(path);
    }
    return open;
}

// Ready and Error in the Image status enum, as read through the "status" property.
constexpr int kReady = 1;
constexpr int kError = 3;
} // namespace

class ImageNetworkTest : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<ServiceDouble> service;

    // Resolves a path against the double's base address, e.g. "posters/a.png" to a file under it.
    QUrl at(const QString& path) const { return service->url().resolved(QUrl(path)); }

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void init()
    {
        AppStateTest::init();
        // startedForApp gives null when the double cannot start, which fails init.
        service = ServiceDouble::startedForApp();
        QVERIFY(service);
        ConfigManger::manger()->setUUID(QStringLiteral("DEVICE-1"));
        // Runs after AppStateTest::init and after the device ID is set, in every case, so the
        // cache folder belongs to the state that init has just created.
        ImageNetwork::prepareCache();
    }
    void cleanup()
    {
        service.reset();
        AppStateTest::cleanup();
    }

    void anImageIsFetchedOnceThenComesFromTheDiskCache()
    {
        service->setAnswer(QStringLiteral("posters/a.png"), png());
        // The first load goes over the network through the engine's factory and must leave the
        // bytes on disk.
        QCOMPARE(loadImage(at("posters/a.png")), kReady);
        // Another manager (another engine, the next launch) finds it in the cache folder.
        ImageNetworkManager manager;
        // This manager shares nothing with the engine above, so a hit here can only come from the
        // disk cache.
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(at("posters/a.png"))));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        // The cache attribute together with the single recorded request shows that the service was
        // asked only once.
        QVERIFY(reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        QCOMPARE(reply->readAll(), pngBytes());
        QCOMPARE(service->requestsTo(QStringLiteral("posters/a.png")).size(), 1);
        QCOMPARE(ImageNetwork::cacheDirectory(), env->root() + QStringLiteral("/Caches/images"));
        // At least one subfolder exists: entries were written below the cache directory.
        QVERIFY(!QDir(ImageNetwork::cacheDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        // Its folders and files are the owner's alone, like the rest of the private folder.
        QCOMPARE(openToOthers(ImageNetwork::cacheDirectory()), QStringList());
    }

    void onlyAllowedAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("on this machine") << "a.png" << png() << true;
        // A redirect to a relative path on the same service is followed and ends at a.png.
        QTest::newRow("redirect on this machine") << "r.png"
            << ScriptedAnswer::redirect(302, "/a.png") << true;
        QTest::newRow("redirect to plain http elsewhere") << "r.png"
            << ScriptedAnswer::redirect(302, "http://img.example.invalid/a.png")
            << false;
        QTest::newRow("redirect to a file") << "r.png"
            << ScriptedAnswer::redirect(302, "file:///etc/hostname") << false;
        // 100×100 pixels of noise make a PNG far above the 2000 bytes the manager below is built
        // with. The 8×8 default of about 200 pixel bytes stays under it.
        QTest::newRow("larger than the cap") << "a.png" << png(100) << false;
    }
    void onlyAllowedAddressesAreFetched()
    {
        QFETCH(QString, path);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, loaded);
        service->setAnswer(path, answer);
        // a.png always holds a picture, so each redirect has a target. Only the rows that ask for
        // a.png itself put their own answer there, which is how the over-cap picture is served.
        service->setAnswer(QStringLiteral("a.png"), path == QLatin1String("a.png") ? answer : png());
        ImageNetworkManager manager(nullptr, 2000);
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(at(path))));
        QTRY_VERIFY(reply->isFinished());
        // Success is judged by the reply's error alone. A loaded body must also decode to a
        // picture wider than zero.
        QCOMPARE(reply->error() == QNetworkReply::NoError, loaded);
        if (loaded)
            QVERIFY(QImage::fromData(reply->readAll()).width() > 0);
    }

    void addressesElsewhereNeverLeaveTheMachine()
    {
        ImageNetworkManager manager;
        // The .invalid domain is reserved and never resolves, so the protocol error shows the
        // manager refused the address itself rather than failing a lookup.
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl("http://img.example.invalid/a.png"))));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::ProtocolUnknownError);
    }

    // Six pictures that trickle in hold every connection Qt opens to their host. Each ends at
    // its own deadline, so the next picture of that host still loads, and an endless picture
    // without a length is given up at the cap.
    void hostilePicturesDoNotHoldTheHost()
    {
        HostileServer server(pngBytes(), "image/png");
        QVERIFY(server.isListening());
        // 1 MiB and 300 are the cap and the per-picture deadline that the test's comment speaks
        // of.
        ImageNetworkManager manager(nullptr, 1024 * 1024, 300);
        std::vector<std::unique_ptr<QNetworkReply>> covers;
        // Six trickling covers, enough to occupy the connections Qt opens to one host.
        for (int i = 0; i < 6; ++i)
            covers.emplace_back(manager.get(QNetworkRequest(server.url(QStringLiteral("trickle%1.png").arg(i)))));
        std::unique_ptr<QNetworkReply> flood(manager.get(QNetworkRequest(server.url("flood.png"))));
        std::unique_ptr<QNetworkReply> poster(manager.get(QNetworkRequest(server.url("poster.png"))));
        // The poster is requested after the covers and the flood, so it can finish only once their
        // deadlines have freed a connection.
        QTRY_VERIFY(poster->isFinished());
        QCOMPARE(poster->error(), QNetworkReply::NoError);
        QCOMPARE(poster->readAll(), pngBytes());
        for (const auto& cover : covers) {
            // No retry: by the time the poster is done, every cover must already have been
            // cancelled.
            QVERIFY(cover->isFinished());
            QCOMPARE(cover->error(), QNetworkReply::OperationCanceledError);
        }
        QTRY_VERIFY(flood->isFinished());
        QCOMPARE(flood->error(), QNetworkReply::OperationCanceledError);
        // Bounds what the server managed to send: the 1 MiB cap plus 8 MiB of slack, i.e.
        // 9,437,184 bytes at most.
        QVERIFY2(server.bytesSent() <= 1024 * 1024 + 8 * 1024 * 1024, qPrintable(QString::number(server.bytesSent())));
    }

    void aListViewShowsTheRowsAndAsksForTheNextPage()
    {
        const QString path = QStringLiteral("api/imageMoney/getImageMoneyList");
        const QJsonObject poster{{"id", "31"}, {"imageSmall", at("posters/31.png").toString()}, {"income", "0.80"}};
        // Page 1 carries the single row with id 31. After this queued answer, later requests to
        // the path get the held-back answer set next.
        service->enqueue(path, ScriptedAnswer::envelope(0, {}, QJsonObject{{"page", 1}, {"list", QJsonArray{poster}}}));
        service->setAnswer(path, ScriptedAnswer().heldBack());
        // Every other path, the cover posters/31.png included, answers with the 8×8 noise picture.
        service->setDefaultAnswer(png());

        TypedPagedListModel<TZImage> list;
        // Builds each page's parameters. Page 2 is later checked as the string "2" in the recorded
        // request.
        list.setRequest(path, Interface::Method::GET, [](int page) {
            RequestParameters parameters;
            parameters.set(QStringLiteral("page"), page);
            return parameters;
        });
        // Problems raised before this point are skipped, so only those from this component are
        // checked at the end.
        const qsizetype problemsBefore = QmlWindowFixture::qmlProblems().size();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/")); // where the app's module lies
        ImageNetwork::install(&engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Yarrowlet
            ListView {
                id: view
                required property PagedListModel list
                width: 375; height: 667
                model: view.list
                delegate: Item {
                    id: row
                    required property string tz_id
                    required property string tz_price
                    required property url tz_image_small
                    objectName: "row" + row.tz_id
                    width: 375; height: 200
                    Image {
                        objectName: "cover"
                        width: 150; height: 100
                        sourceSize: Qt.size(300, 200)
                        asynchronous: true
                        source: row.tz_image_small
                    }
                    Text { text: "￥" + row.tz_price; textFormat: Text.PlainText }
                }
            }
        )", QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The view gets a pointer to the model on the stack. It is declared after the model, so it
        // is destroyed first.
        std::unique_ptr<QObject> view(component.createWithInitialProperties({{"list", QVariant::fromValue(&list)}}));
        QVERIFY2(view, qPrintable(component.errorString()));

        // Requests page 1.
        list.refresh();
        // One short page does not fill the view: the view asks for the next one by itself.
        auto* root = qobject_cast<QQuickItem*>(view.get());
        QTRY_VERIFY(findItem(root, "row31"));
        // Exactly two requests: page 1 and the page the view asks for by itself.
        QTRY_COMPARE(service->requestsTo(path).size(), 2);
        QCOMPARE(service->requestsTo(path).last().parameter("page"), QStringLiteral("2"));
        QQuickItem* cover = findItem(findItem(root, "row31"), "cover");
        QVERIFY(cover);
        QTRY_COMPARE(cover->property("status").toInt(), kReady);
        // The cover was fetched once, even though the row's delegate was built and shown.
        QCOMPARE(service->requestsTo(QStringLiteral("posters/31.png")).size(), 1);
        QCOMPARE(QmlWindowFixture::qmlProblems().mid(problemsBefore), QStringList());
    }
};

QTEST_MAIN(ImageNetworkTest)
#include "tst_imagenetwork.moc"
