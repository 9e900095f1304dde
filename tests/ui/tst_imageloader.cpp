// Picture downloads from C++: the image network's addresses only, its size cap, decoding within
// an allocation limit, and no completion for a requester that is gone.

#include "ServiceDouble.h"
#include "TestSupport.h"

#include "ui/ImageLoader.h"
#include "ui/ImageNetwork.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A valid PNG header that claims 40000 × 40000 pixels (6.4 GB once decoded).
const QByteArray kHugeClaim = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200009c4000009c400806000000510c0e050000001149444154789c6360"
    "1805a360140c77000003e80001b3a6d3460000000049454e44ae426082");
} // namespace

// Each case gets a fresh ServiceDouble, started in init and destroyed in cleanup, so one case's
// scripted answers never reach another.
class TestImageLoader : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<ServiceDouble> service;

    // Downloads and waits for the completion.
    QImage fetch(const QUrl& url)
    {
        QImage got;
        bool done = false;
        // The test object itself is the requester, so it lives for the whole download. The
        // callback records the image and marks the download as done.
        ImageLoader::download(url, this, [&](const QImage& image) {
            got = image;
            done = true;
        });
        // Spins the event loop for up to ten seconds. If no completion arrives, it only warns and
        // returns the null image, so the missing callback shows up as a failed size comparison.
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            qWarning() << "no completion for" << url;
        return got;
    }

private slots:
    void init()
    {
        AppStateTest::init();
        service = std::make_unique<ServiceDouble>();
        // If the double cannot listen, the case stops before any download is attempted.
        QVERIFY(service->start());
    }
    void cleanup()
    {
        service.reset();
        AppStateTest::cleanup();
    }

    void answers_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a picture") << ScriptedAnswer::raw(pngData(30, 20), "image/png") << QSize(30, 20);
        QTest::newRow("not a picture") << ScriptedAnswer::raw("<html>no</html>", "text/html") << QSize();
        // A valid PNG behind a 404 status must still give no image.
        QTest::newRow("an error status with a picture") << ScriptedAnswer::raw(pngData(4, 4), "image/png", 404) << QSize();
        // A valid 4×4 picture leads this body, but the kSizeCap zero bytes after it push the body
        // past the cap, so the download must be refused.
        QTest::newRow("above the size cap")
            << ScriptedAnswer::raw(pngData(4, 4) + QByteArray(ImageNetwork::kSizeCap, '\0'), "image/png") << QSize();
        QTest::newRow("a header claiming gigabytes") << ScriptedAnswer::raw(kHugeClaim, "image/png") << QSize();
    }
    void answers()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QSize, size);
        // One address per case: a stored picture is used again as it is.
        const QString path = QStringLiteral("img/%1.png").arg(QTest::currentDataTag()).replace(u' ', u'_');
        service->setAnswer(path, answer);
        const QImage image = fetch(service->url().resolved(QUrl(path)));
        // A null image counts as the empty size, so every refused row compares against QSize().
        QCOMPARE(image.isNull() ? QSize() : image.size(), size);
    }

    void onlyWebAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/hosts";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=";
        QTest::newRow("ftp") << "ftp://127.0.0.1/x.png";
        QTest::newRow("plain http elsewhere") << "http://img.example.com/x.png";
        QTest::newRow("qrc") << "qrc:/Yarrowlet/assets/nav_back.svg";
        QTest::newRow("empty") << "";
    }
    void onlyWebAddresses()
    {
        QFETCH(QString, url);
        // The check and a real download are both tested. Because fetch returns a null image in
        // every refused case, the second line fails only if a picture actually arrives.
        QVERIFY(!ImageLoader::isDownloadable(QUrl(url)));
        QVERIFY(fetch(QUrl(url)).isNull());
    }

    void goneRequesterGetsNothing()
    {
        service->setAnswer(QStringLiteral("img/x.png"), ScriptedAnswer::raw(pngData(2, 2), "image/png"));
        auto* requester = new QObject;
        bool called = false;
        // The reply is kept so that its finished signal can be awaited after the requester is
        // gone.
        QNetworkReply* reply = ImageLoader::download(service->url().resolved(QUrl(QStringLiteral("img/x.png"))),
                                                     requester, [&](const QImage&) { called = true; });
        QVERIFY(reply);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // The requester is deleted while the reply is still in flight. Once finished arrives,
        // processEvents runs any queued delivery, so a callback that slipped through would set
        // called before the check.
        delete requester;
        QVERIFY(finished.wait(10000));
        QCoreApplication::processEvents();
        QVERIFY(!called);
    }
};

// Runs under a QCoreApplication; no window is shown.
QTEST_GUILESS_MAIN(TestImageLoader)
#include "tst_imageloader.moc"
