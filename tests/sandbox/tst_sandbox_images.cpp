/*
 * Checks the sandbox's image-earning endpoints over HTTP: the paged poster list, one poster's
 * detail, the drawn large and small images, a poster whose image is broken on purpose, and the
 * landing page that adds a scan. Some tests read the expected values straight from the server's
 * image store through posters() and posterJson(), then fetch the URLs those records hold. Each
 * test function runs against its own newly started sandbox.
 */
#include "SandboxImages.h"
#include "SandboxTestCase.h"

// Image earning in the sandbox: the poster list in pages, the detail, the drawn images with their
// blank QR square, the landing page that counts a scan, and the image share report crediting.
class SandboxImagesTest : public SandboxTestCase
{
    Q_OBJECT

private slots:
    void init() { startSandbox(); }
    void cleanup() { stopSandbox(); }

    void listComesInPagesAndEndsEmpty()
    {
        QList<int> sizes;
        QStringList ids;
        // Pages of 10 over 23 posters give 10, 10, 3 and then an empty fourth page.
        for (int page = 1; page <= 4; ++page) {
            const Answer answer = get(QStringLiteral("api/imageMoney/getImageMoneyList"),
                                      {{"page", QString::number(page)}, {"token", ""}});
            QCOMPARE(answer.code(), 0);
            QCOMPARE(answer.data().value("page").toInt(), page);
            const QJsonArray list = answer.data().value("list").toArray();
            sizes.append(int(list.size()));
            for (const QJsonValue& item : list)
                ids.append(item.toObject().value("id").toString());
        }
        QCOMPARE(sizes, (QList<int>{10, 10, 3, 0}));
        // All 23 ids collected across the pages are distinct.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 23);

        // A page that is no number is the first page.
        const Answer odd = get(QStringLiteral("api/imageMoney/getImageMoneyList"), {{"page", "x"}});
        // Page "x" answers with the same first poster as page 1.
        QCOMPARE(odd.data().value("list").toArray().first().toObject().value("id").toString(), ids.first());
    }

    void detailAnswersOneRecord()
    {
        const Answer answer = get(QStringLiteral("api/imageMoney/getImageMoneyDetail"),
                                  {{"imageMoneyId", "3001"}, {"token", ""}});
        QCOMPARE(answer.code(), 0);
        const QJsonObject poster = answer.data();
        QCOMPARE(poster.value("id").toString(), QStringLiteral("3001"));
        // The coordinates and size come back as strings, not numbers.
        QCOMPARE(poster.value("startX").toString(), QStringLiteral("100"));
        QCOMPARE(poster.value("startY").toString(), QStringLiteral("1500"));
        QCOMPARE(poster.value("size").toString(), QStringLiteral("300"));
        QVERIFY(poster.value("codeUrl").toString().startsWith(m_server->baseText() + "/h5/poster.html?id=3001"));
        QVERIFY(!sandboxtest::containsNull(poster));

        // An unknown id is refused with code 1.
        QCOMPARE(get(QStringLiteral("api/imageMoney/getImageMoneyDetail"), {{"imageMoneyId", "nope"}}).code(), 1);
    }

    // The large image has the record's size and a blank white square where the code goes; the
    // thumbnail is 3:2.
    void imagesLeaveTheQrSquareBlank()
    {
        // Posters flagged brokenImage are skipped here and checked in brokenPosterIsNoImage().
        for (const SandboxPoster& poster : m_server->images()->posters()) {
            if (poster.brokenImage)
                continue;
            const QJsonObject record = m_server->images()->posterJson(poster);
            const Answer large = wait(m_network.get(QNetworkRequest(QUrl(record.value("imageBig").toString()))));
            QCOMPARE(large.contentType, QByteArray("image/png"));
            const QImage image = QImage::fromData(large.body, "PNG");
            QCOMPARE(image.size(), poster.size);
            const QRect square(poster.qrX, poster.qrY, poster.qrSize, poster.qrSize);
            // Every 7th pixel in both directions of the QR square is sampled, edges included. For
            // a 300-pixel square that gives offsets 0, 7, … 294, which is 43 samples per row.
            for (int y = square.top(); y <= square.bottom(); y += 7) {
                for (int x = square.left(); x <= square.right(); x += 7)
                    QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
            }
            // Only poster 3001's thumbnail is checked, at 300×200.
            if (poster.id == QStringLiteral("3001")) {
                const QImage small = QImage::fromData(
                    wait(m_network.get(QNetworkRequest(QUrl(record.value("imageSmall").toString())))).body, "PNG");
                QCOMPARE(small.size(), QSize(300, 200));
            }
        }
    }

    void brokenPosterIsNoImage()
    {
        // The last poster in the store is expected to be the broken one.
        const SandboxPoster broken = m_server->images()->posters().last();
        QVERIFY(broken.brokenImage);
        const Answer answer = wait(m_network.get(
            QNetworkRequest(QUrl(m_server->images()->posterJson(broken).value("imageBig").toString()))));
        QCOMPARE(answer.status, 200);
        // The request succeeds with status 200, but its body does not decode as any image.
        QVERIFY(QImage::fromData(answer.body).isNull());
    }

    void landingPageCountsAScan()
    {
        // Reads the poster's scanCount, which arrives as a string, as an int.
        const auto scans = [this] {
            return get(QStringLiteral("api/imageMoney/getImageMoneyDetail"), {{"imageMoneyId", "3002"}})
                .data()
                .value("scanCount")
                .toString()
                .toInt();
        };
        const int before = scans();
        // Opening the landing page with the poster's id adds one scan, as the count read before
        // and after shows.
        const Answer page = get(QStringLiteral("h5/poster.html"), {{"id", "3002"}});
        QCOMPARE(page.status, 200);
        QVERIFY(page.contentType.startsWith("text/html"));
        QCOMPARE(scans(), before + 1);
    }
};

QTEST_MAIN(SandboxImagesTest)
#include "tst_sandbox_images.moc"
