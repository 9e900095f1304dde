/*
 * Checks how a poster is composed from the server's large image and a QR code. Position and size
 * come as server pixel texts, and compose() halves them into points, scales by the device ratio
 * and draws the code in that square. Where no readable code fits, compose() returns the halved
 * large image with hasQrCode false. The round trip decodes the composed image with QrCodeDetector
 * and expects the same link back. qrImage falls back to the smallest symbol that holds a long
 * link.
 */
#include "image/TZImagePoster.h"
#include "model/TZImage.h"
#include "platform/QrCodeDetector.h"
#include "ui/QrCodeImage.h"

#include <QPainter>
#include <QtTest>

// Composing a poster: the geometry (server pixels halved into points), the QR code drawn where
// the server placed it, and a round trip: the composed poster read back by the desktop detector.
class TestImagePoster : public QObject
{
    Q_OBJECT

    static TZImage poster(const QString& x, const QString& y, const QString& size, const QString& url)
    {
        // All geometry fields are texts, as the server sends them, so readFloat parsing is
        // exercised through compose().
        return makeRecord<TZImage>(QJsonObject{{"id", "3001"}, {"startX", x}, {"startY", y}, {"size", size},
                                               {"codeUrl", url}});
    }

    // A busy large image with a blank white square where the code goes.
    static QImage largeImage(const QSize& size, const QRect& blank)
    {
        // A gradient plus 40 black bars gives a busy background, so a decoded code can only come
        // from the drawn square.
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, QColor(200, 60, 80));
        gradient.setColorAt(1, QColor(40, 50, 160));
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 40; ++i)
            painter.fillRect(QRect((i * 97) % size.width(), (i * 211) % size.height(), 30, 12), Qt::black);
        // The white area reaches 10 server pixels past the square on each side, 5 pt after
        // halving.
        painter.fillRect(blank.adjusted(-10, -10, 10, 10), Qt::white);
        return image;
    }

private slots:
    void geometryHalvesServerPixels()
    {
        const TZImage image = poster("100", "1500", "300", "http://127.0.0.1/h5/poster.html?id=3001");
        const TZImagePoster::Layout layout = TZImagePoster::layout(QSize(1080, 1920), image);
        QCOMPARE(layout.poster, QSizeF(540, 960));
        // Server (100, 1500, 300) halves to a 150 pt square at (50, 750).
        QCOMPARE(layout.qr, QRectF(50, 750, 150, 150));

        const QImage large = largeImage(QSize(1080, 1920), QRect(100, 1500, 300, 300));
        // At every scale the point size stays 540 x 960, while the pixel size grows: 1080 x 1920
        // at scale 2.
        for (qreal scale : {1.0, 2.0, 3.0}) {
            const TZImagePoster::Poster composed = TZImagePoster::compose(large, image, scale);
            QVERIFY(composed.hasQrCode);
            QCOMPARE(composed.image.deviceIndependentSize(), QSizeF(540, 960));
            QCOMPARE(composed.image.size(), QSize(qRound(540 * scale), qRound(960 * scale)));
            // The code's quiet zone at the square's corner, dark modules inside, the large image outside.
            QCOMPARE(composed.image.pixelColor(QPoint(qRound(51 * scale), qRound(751 * scale))), QColor(Qt::white));
            // (48, 748) is just outside the code square but inside the padded white area (45 to
            // 205 pt), so it is white.
            QCOMPARE(composed.image.pixelColor(QPoint(qRound(48 * scale), qRound(748 * scale))), QColor(Qt::white));
            // Near the corner, the gradient background shows through.
            QVERIFY(composed.image.pixelColor(QPoint(qRound(10 * scale), qRound(10 * scale))) != QColor(Qt::white));
        }
    }

    void serverTextsReadAsFloats_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("value");
        QTest::newRow("integer") << "300" << qreal(300);
        QTest::newRow("fraction") << "150.5" << qreal(150.5);
        QTest::newRow("blanks") << " 42 " << qreal(42);
        // Trailing text makes the whole value unreadable, so it counts as 0, not 300.
        QTest::newRow("unit") << "300px" << qreal(0);
        QTest::newRow("empty") << "" << qreal(0);
        QTest::newRow("absent") << QString() << qreal(0);
        // An overflowing value reads as 0, like the other unreadable texts.
        QTest::newRow("infinite") << "1e999" << qreal(0);
    }
    void serverTextsReadAsFloats()
    {
        QFETCH(QString, text);
        QFETCH(qreal, value);
        QCOMPARE(TZImagePoster::readFloat(text), value);
    }

    // Encode with libqrencode, draw into the poster, decode the composed poster with zxing.
    void qrRoundTrip_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("square");
        QTest::addColumn<qreal>("scale");
        const QString link = QStringLiteral("http://127.0.0.1:8080/h5/poster.html?id=3001");
        QTest::newRow("phone poster, scale 2") << link << QSize(1080, 1920) << QRect(100, 1500, 300, 300) << 2.0;
        QTest::newRow("phone poster, scale 1") << link << QSize(1080, 1920) << QRect(100, 1500, 300, 300) << 1.0;
        QTest::newRow("small square") << link << QSize(640, 1136) << QRect(420, 900, 180, 180) << 2.0;
        QTest::newRow("Chinese text") << QStringLiteral("https://example.com/扫码?名=雅洛") << QSize(750, 1334)
                                      << QRect(255, 980, 240, 240) << 2.0;
        // Too long for a 120 pt symbol: drawn at the smallest size that holds it.
        QTest::newRow("long link") << link + QStringLiteral("&c=") + QString(1400, QLatin1Char('x'))
                                   << QSize(1080, 1920) << QRect(100, 1500, 300, 300) << 2.0;
    }
    void qrRoundTrip()
    {
        QFETCH(QString, url);
        QFETCH(QSize, size);
        QFETCH(QRect, square);
        QFETCH(qreal, scale);
        // The blank square in largeImage and the server's square are the same rectangle, so the
        // code is drawn on white.
        const TZImage image = poster(QString::number(square.x()), QString::number(square.y()),
                                     QString::number(square.width()), url);
        const TZImagePoster::Poster composed = TZImagePoster::compose(largeImage(size, square), image, scale);
        QVERIFY(composed.hasQrCode);
        // The detector must return the exact link, the non-ASCII one included.
        QCOMPARE(QrCodeDetector::shared()->detect(composed.image), url);
    }

    void longLinkUsesTheSmallestSizeThatHoldsIt()
    {
        const QString url = QStringLiteral("http://h/?") + QString(1400, QLatin1Char('x'));
        const int width = QrCodeSymbolWidth(url);
        // This link needs a symbol wider than the fixed size.
        QVERIFY(width > TZImagePoster::qrImageSize);
        // At the fixed size no image can be made.
        QVERIFY(QrCodeImage(url, TZImagePoster::qrImageSize).isNull());
        // So qrImage falls back to exactly the symbol's own width.
        QCOMPARE(TZImagePoster::qrImage(url).width(), width);
        // A short link keeps the fixed size.
        QCOMPARE(TZImagePoster::qrImage(QStringLiteral("http://h/")).width(), int(TZImagePoster::qrImageSize));
    }

    // Where no readable code fits, the poster is the large image alone and says so.
    void noReadableCode_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("url");
        const QString link = QStringLiteral("http://127.0.0.1/h5/poster.html?id=1");
        QTest::newRow("no size") << "100" << "1500" << "0" << link;
        QTest::newRow("size not a number") << "100" << "1500" << "big" << link;
        // 900 + 300 ends past the 1080 px width.
        QTest::newRow("square past the edge") << "900" << "1500" << "300" << link;
        QTest::newRow("negative position") << "-20" << "1500" << "300" << link;
        // A 40 px square is 20 pt, too small for the link's modules.
        QTest::newRow("too few pixels per module") << "100" << "1500" << "40" << link;
        QTest::newRow("empty link") << "100" << "1500" << "300" << "";
        // 3000 characters do not fit any QR symbol.
        QTest::newRow("link too long for any code") << "100" << "1500" << "300" << QString(3000, QLatin1Char('x'));
    }
    void noReadableCode()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, size);
        QFETCH(QString, url);
        const QImage large = largeImage(QSize(1080, 1920), QRect(100, 1500, 300, 300));
        const TZImagePoster::Poster composed = TZImagePoster::compose(large, poster(x, y, size, url), 1);
        QVERIFY(!composed.hasQrCode);
        // Without a code the poster is still the halved 540 x 960 image at scale 1.
        QCOMPARE(composed.image.size(), QSize(540, 960));
        QVERIFY(QrCodeDetector::shared()->detect(composed.image).isNull());
    }

    void detectorFindsNothingInOddImages()
    {
        QVERIFY(QrCodeDetector::shared()->detect(QImage()).isNull());
        QImage blank(200, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(QrCodeDetector::shared()->detect(blank).isNull());
        // With no large image, compose() yields a null image whatever the code fields say.
        QVERIFY(TZImagePoster::compose(QImage(), poster("0", "0", "10", "x"), 2).image.isNull());
    }
};

QTEST_MAIN(TestImagePoster)
#include "tst_imageposter.moc"
