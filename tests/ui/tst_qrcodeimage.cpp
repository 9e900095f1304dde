/*
 * Checks QrCodeImage against libqrencode by sampling the image at each module's centre and
 * comparing the result with the library's own symbol for the same text. It then checks that the
 * quiet zone and the rest of the image hold only black and white pixels. QrCodeSymbolWidth gives
 * the grid size that sampledModules divides the image into, quiet zone included. The size tests
 * check that a side below one pixel per module, a side that is not a finite positive number, a
 * side too large, or a text that makes no symbol all give a null image.
 */
#include "ui/QrCodeImage.h"

#include <QtTest>

#include <qrencode.h>

// The drawn code against libqrencode's own symbol: each module's centre pixel has the module's
// colour, the quiet zone is white, and modules get whole pixels.
class TestQrCodeImage : public QObject
{
    Q_OBJECT

    // The symbol's modules read back from the image by sampling each module's centre.
    static QList<bool> sampledModules(const QImage& image, int symbolWidth)
    {
        // The width counts the quiet zone on both sides, as the sizeLimits rows show with 21 + 2 *
        // QrCodeQuietZone for version 1.
        const int modules = symbolWidth;
        QList<bool> dark;
        // The step is a double so fractional pixels per module are kept: for a 120-pixel image
        // over 29 modules, step is about 4.14, and column 4's centre is sampled at x = int(4.5 *
        // 4.14) = 18.
        const double step = double(image.width()) / modules;
        // Skipping QrCodeQuietZone modules at each edge leaves only the symbol, read row by row,
        // which is the same order and extent as libqrencode's data array.
        for (int row = QrCodeQuietZone; row < modules - QrCodeQuietZone; ++row) {
            for (int column = QrCodeQuietZone; column < modules - QrCodeQuietZone; ++column) {
                const QColor c = image.pixelColor(int((column + 0.5) * step), int((row + 0.5) * step));
                // Only exact black counts as dark, so a grey sample reads as light and makes the
                // comparison fail.
                dark.append(c == Qt::black);
            }
        }
        return dark;
    }

    static QList<bool> libraryModules(const QString& text)
    {
        // Version 0 lets the library choose the smallest version that fits; the last argument
        // keeps letters case-sensitive. This is called only for texts that QrCodeSymbolWidth says
        // make a symbol.
        QRcode* code = QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
        QList<bool> dark;
        // Bit 0 of each data byte is the module's darkness; the higher bits hold the library's own
        // flags and are masked off.
        for (int i = 0; i < code->width * code->width; ++i)
            dark.append(code->data[i] & 1);
        QRcode_free(code);
        return dark;
    }

private slots:
    void drawsTheLibrarySymbol_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("size");
        QTest::newRow("link at 120") << QStringLiteral("http://127.0.0.1:8080/qr/img-1?uid=42") << qreal(120);
        QTest::newRow("Chinese at 140") << QStringLiteral("雅洛邀请你一起赚钱 https://example.com/i?uid=7")
                                        << qreal(140);
        // A fractional side is expected to be truncated, so 99.9 gives a 99-pixel image, matching
        // int(size) below.
        QTest::newRow("fraction taken down") << QStringLiteral("Case-Sensitive abc") << qreal(99.9);
    }
    void drawsTheLibrarySymbol()
    {
        QFETCH(QString, text);
        QFETCH(qreal, size);
        const QImage image = QrCodeImage(text, size);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(int(size), int(size)));
        // A ratio of 1 makes pixel coordinates the same as the coordinates sampledModules computes
        // from the image width.
        QCOMPARE(image.devicePixelRatio(), 1.0);
        const int width = QrCodeSymbolWidth(text);
        QCOMPARE(sampledModules(image, width), libraryModules(text));

        // The quiet zone is white all round.
        const int margin = QrCodeQuietZone * image.width() / width;
        for (int i = 0; i < image.width(); ++i) {
            QCOMPARE(image.pixelColor(i, 0), QColor(Qt::white));
            QCOMPARE(image.pixelColor(0, i), QColor(Qt::white));
            QCOMPARE(image.pixelColor(i, image.height() - 1), QColor(Qt::white));
            QCOMPARE(image.pixelColor(image.width() - 1, i), QColor(Qt::white));
        }
        // No grey: modules fill whole pixels.
        for (int y = margin; y < image.height() - margin; ++y) {
            for (int x = margin; x < image.width() - margin; ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(c == Qt::black || c == Qt::white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    void caseIsKept()
    {
        // Different images show the text is not folded to one case before encoding.
        QVERIFY(QrCodeImage(QStringLiteral("ABC"), 100) != QrCodeImage(QStringLiteral("abc"), 100));
    }

    // The smallest size that holds the symbol is one pixel per module; anything smaller gives
    // nothing, as does a text that makes no symbol.
    void sizeLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("symbolWidth");
        // 21 and 177 are the sides of QR versions 1 and 40, without quiet zone.
        QTest::newRow("short: version 1") << QStringLiteral("hi") << 21 + 2 * QrCodeQuietZone;
        QTest::newRow("long: version 40") << QString(2900, QLatin1Char('x')) << 177 + 2 * QrCodeQuietZone;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("too long for any version") << QString(3000, QLatin1Char('x')) << 0;
        QTest::newRow("NUL inside") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << 0;
    }
    void sizeLimits()
    {
        QFETCH(QString, text);
        QFETCH(int, symbolWidth);
        QCOMPARE(QrCodeSymbolWidth(text), symbolWidth);
        if (symbolWidth == 0) {
            QVERIFY(QrCodeImage(text, 400).isNull());
            return;
        }
        // One pixel per module is the least accepted; a side half a pixel short is also refused
        // rather than rounded up.
        QVERIFY(QrCodeImage(text, symbolWidth - 1).isNull());
        QVERIFY(QrCodeImage(text, symbolWidth - 0.5).isNull());
        const QImage smallest = QrCodeImage(text, symbolWidth);
        QCOMPARE(smallest.width(), symbolWidth);
        QCOMPARE(sampledModules(smallest, symbolWidth), libraryModules(text));
    }

    void oddSizes()
    {
        const QString text = QStringLiteral("hello");
        QVERIFY(QrCodeImage(text, 0).isNull());
        QVERIFY(QrCodeImage(text, -120).isNull());
        QVERIFY(QrCodeImage(text, qQNaN()).isNull());
        QVERIFY(QrCodeImage(text, qInf()).isNull());
        QVERIFY(QrCodeImage(text, QrCodeMaximumSide + 1).isNull());
        // The maximum side itself is accepted; only sides above it are refused.
        QCOMPARE(QrCodeImage(text, QrCodeMaximumSide).width(), QrCodeMaximumSide);
    }
};

QTEST_MAIN(TestQrCodeImage)
#include "tst_qrcodeimage.moc"
