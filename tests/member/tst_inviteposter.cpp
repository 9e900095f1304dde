/*
 * Checks how invite links are built, how the poster is composed and how the cached background is
 * kept, with a scripted service double standing in for the download host. InviteLink puts the
 * member id into the uid query. InvitePoster draws the background with a QR code of that link at a
 * given pixel ratio. decode reads the code back with ZXing to show that the poster scans.
 * InviteAssets::refresh composes at once from a cached background document, and again only after a
 * download that decodes and is written back.
 */
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "member/InvitePoster.h"
#include "ui/QrCodeImage.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace {
// Reads the QR code in an image back as text (empty when there is none).
QString decode(const QImage& image)
{
    // ImageView is told below that each pixel is one luminance byte, so the image must first be
    // 8-bit grey.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The stride comes from bytesPerLine rather than width, because QImage rows are padded to
    // 32-bit boundaries.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

QImage background()
{
    QImage image(100, 140, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 40));
    return image;
}
} // namespace

class InvitePosterTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void linkEncodesTheMemberId_data()
    {
        QTest::addColumn<QString>("memberId");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << "100001" << "https://s.example/i.html?uid=100001";
        // '&', '=' and '#' are percent-encoded, so the id cannot start another query parameter or
        // a fragment.
        QTest::newRow("query characters") << "1&x=2#f" << "https://s.example/i.html?uid=1%26x%3D2%23f";
        // A space becomes %20 rather than '+', and a literal '+' becomes %2B, so neither reads
        // back as the other.
        QTest::newRow("space and plus") << "a b+c" << "https://s.example/i.html?uid=a%20b%2Bc";
    }
    void linkEncodesTheMemberId()
    {
        QFETCH(QString, memberId);
        QFETCH(QString, link);
        QCOMPARE(InviteLink(QStringLiteral("https://s.example/i.html"), memberId), link);
    }

    void posterCarriesTheLinkAsItsQrCode()
    {
        const QString link = InviteLink(QStringLiteral("https://s.example/i.html"), QStringLiteral("100001"));
        const QImage poster = InvitePoster(background(), link, 2);
        // At pixel ratio 2 this is a 282 by 393 pt poster.
        QCOMPARE(poster.size(), QSize(564, 786));
        QCOMPARE(poster.devicePixelRatio(), 2.0);
        // The background fills the poster; the code sits at (71, 200), 140 pt on a side.
        QCOMPARE(poster.pixelColor(4, 4), QColor(200, 30, 40));
        QCOMPARE(poster.pixelColor(560, 780), QColor(200, 30, 40));
        // The code's place in device pixels: 71*2 = 142, 200*2 = 400, and 140*2 = 280 on a side.
        QImage code = poster.copy(142, 400, 280, 280);
        // The crop is then treated as plain pixels, like the 280-pixel image QrCodeImage draws.
        code.setDevicePixelRatio(1);
        QCOMPARE(code.convertToFormat(QImage::Format_RGB32),
                 QrCodeImage(link, 280).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(decode(poster), link);
    }

    void noPosterWithoutABackground()
    {
        // With a null background, no poster is made at all.
        QVERIFY(InvitePoster(QImage(), QStringLiteral("https://s.example/i.html?uid=1")).isNull());
    }

    // A download that does not decode never replaces the cached background or its document.
    void aBrokenDownloadKeepsTheCachedBackground()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        service.setAnswer(QStringLiteral("bg.png"), ScriptedAnswer::raw("not an image", "image/png"));
        // Seeds the cached background document before any download.
        QVERIFY(InviteAssets::writeImage(QString::fromLatin1(InviteAssets::backgroundDocument), background()));
        QFile file(Interface::documentsPath(QString::fromLatin1(InviteAssets::backgroundDocument)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // The cached document is readable by neither group nor others.
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

        AppConfig config = makeRecord<AppConfig>(QJsonObject{
            {"shareImage", service.url().resolved(QUrl("bg.png")).toString()}});
        ConfigManger::manger()->setConfig(config);
        QObject context;
        InviteAssets assets;
        int composed = 0;
        assets.refresh(&context, [&] { ++composed; });
        // refresh calls back synchronously when a cached background exists.
        QCOMPARE(composed, 1); // the cached background composes at once
        QTRY_COMPARE(assets.pendingDownloads(), 0);
        QCOMPARE(service.requestsTo(QStringLiteral("bg.png")).size(), 1);
        // The broken download was requested exactly once and did not compose again.
        QCOMPARE(composed, 1);
        QCOMPARE(assets.shareBackgroundImage().pixelColor(0, 0), QColor(200, 30, 40));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void aGoodDownloadReplacesTheBackgroundAndComposes()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        QImage blue(50, 70, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        service.setAnswer(QStringLiteral("bg.png"), ScriptedAnswer::raw(pngOf(blue), "image/png"));
        installConfig(QJsonObject{
            {"shareImage", service.url().resolved(QUrl("bg.png")).toString()}});
        QObject context;
        InviteAssets assets;
        int composed = 0;
        assets.refresh(&context, [&] { ++composed; });
        // With nothing cached, nothing is composed until the download arrives.
        QCOMPARE(composed, 0);
        QTRY_COMPARE(composed, 1);
        // The decoded download was written over the background document.
        QCOMPARE(InviteAssets::readImage(QString::fromLatin1(InviteAssets::backgroundDocument)).pixelColor(0, 0),
                 QColor(Qt::blue));
    }
};

QTEST_MAIN(InvitePosterTest)
#include "tst_inviteposter.moc"
